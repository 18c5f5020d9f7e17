/*
 * Records how each level went and passes the record on. The level-end table calls the two handlers
 * at the bottom, which feed setStepWinStatistics and setStepFailStatistics; both change the one
 * protobuf map that the constructor loads and saveData queues for writing. A positive shot count
 * closes a level's record, so later wins and failures leave it as it is.
 */
#include "components/Statistics/DbgInfoMgr.h"

#include <climits>
#include <map>

#include "CoreFunc.h"
#include "core/gamedata/MPlayerData.h"
#include "core/kvGameCenterController/LevelEndTable.h"
#include "sdk/gtuser2/GTUser.h"

const char* const DbgInfoMgr::kDataFileName = "file_for_dbg_dic_mgr.dat";

DbgInfoMgr::DbgInfoMgr() {
    CoreFunc::protobufLoad(kDataFileName, _data);
}

void DbgInfoMgr::setStepWinStatistics(int level, int shots) {
    if (level < 1 || level > kMaxLevel) return;
    auto& levels = *_data.mutable_skill_value();
    auto it = levels.find(level);
    if (it != levels.end() && it->second.win_steps() > 0) return;
    levels[level].set_win_steps(shots);
    gtuser2::GTUser::getInstance()->dbgInfo(debugInfoText());
    saveData();
}

void DbgInfoMgr::setStepFailStatistics(int level, int count) {
    if (level < 1 || level > kMaxLevel) return;
    auto& levels = *_data.mutable_skill_value();
    auto it = levels.find(level);
    if (it != levels.end() && it->second.win_steps() > 0) return;
    ProtoDbgInfo::SkillInfo& info = levels[level];
    // The sum is taken in long long so that it cannot wrap: INT_MAX plus 1 stays INT_MAX, and 2
    // plus -5 becomes 0.
    const long long failures = static_cast<long long>(info.fail_times()) + count;
    info.set_fail_times(static_cast<int>(failures > INT_MAX ? INT_MAX : failures < 0 ? 0 : failures));
    saveData();
}

void DbgInfoMgr::saveData() const {
    // Counts for the statistics: the frame does not wait for their disk.
    CoreFunc::protobufSaveLater(kDataFileName, _data);
}

std::string DbgInfoMgr::debugInfoText() const {
    // The map's own order is not fixed; the text lists the levels in order.
    const std::map<int, ProtoDbgInfo::SkillInfo> ordered(_data.skill_value().begin(), _data.skill_value().end());
    std::string text = "|";
    // Level 3 won in 12 shots after 2 failures and level 7 failed once give "|3*12*2|7*0*1|"; no
    // records give "|".
    for (const auto& [level, info] : ordered)
        text += std::to_string(level) + "*" + std::to_string(info.win_steps()) + "*" +
                std::to_string(info.fail_times()) + "|";
    return text;
}

int DbgInfoMgr::getWinShots(int level) const {
    // find keeps the lookup from adding an empty record, which debugInfoText would then list.
    const auto it = _data.skill_value().find(level);
    return it == _data.skill_value().end() ? 0 : it->second.win_steps();
}

int DbgInfoMgr::getFailures(int level) const {
    const auto it = _data.skill_value().find(level);
    return it == _data.skill_value().end() ? 0 : it->second.fail_times();
}

namespace {

void onLevelWon(LevelEnd& end) {
    // end.level counts from 0, so level 0 is recorded as 1, the lowest the range check lets
    // through.
    DbgInfoMgr::getIntance()->setStepWinStatistics(end.level + 1,
                                                   MPlayerData::getInstance()->getShootBubbleNum());
}

void onLevelGivenUp(LevelEnd& end) {
    DbgInfoMgr::getIntance()->setStepFailStatistics(end.level + 1, 1);
}

const bool kLevelEnd = LevelEndTable::add({
    {LevelEndEvent::Won, "DbgInfoMgr::setStepWinStatistics", &onLevelWon,
     &LevelEndTable::wonOutsideChampionPlay},
    {LevelEndEvent::GaveUp, "DbgInfoMgr::setStepFailStatistics", &onLevelGivenUp},
});

}  // namespace
