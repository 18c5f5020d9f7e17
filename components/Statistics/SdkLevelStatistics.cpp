// The SDK's user statistics told of a level won, given up, left or restarted. The SDK knows nothing of the
// game, so its level-end receivers are registered here, beside the statistics.
#include "components/HomeUI/Map/MapLevelController.h"
#include "core/gamedata/MPlayerData.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "core/kvGameCenterController/LevelEndTable.h"
#include "gtuser2/GTUser.h"
#include "gtuser2/QuorvidLevelStatistics.h"

namespace {

// The first wins of levels 11 and 20 keep their combo break records.
void comboBreakCounters(LevelEnd& end) {
    if (end.oldStars != 0) return;
    GameModelController* model = GameModelController::getInstance();
    if (end.level == 10)
        gtuser2::GTUser::getInstance()->updateCustomIntDic(103025, model->getComboBreakLevel11());
    if (end.level == 19)
        gtuser2::GTUser::getInstance()->updateCustomIntDic(103026, model->getComboBreakLevel20());
}

void levelFinish(LevelEnd& end) {
    GameModelController* model = GameModelController::getInstance();
    MPlayerData* player = MPlayerData::getInstance();
    QuorvidLevelStatistics::getInstance()->statistics_levelFinish(
        MapLevelController::getInstance()->getGameLevelType(), end.level + 1, player->getShootBubbleNum(),
        model->getGameScore(), end.stars, player->getCurSkill(), player->getTotalSkill(), "");
}

// A level given up, left for the map or restarted; the reporter's calls share their arguments.
using LevelLeftReport = void (QuorvidLevelStatistics::*)(int levelType, int level, int currentSkill,
                                                         int totalSkill, const std::string& extra);

template <LevelLeftReport Report>
void levelLeft(LevelEnd& end) {
    MPlayerData* player = MPlayerData::getInstance();
    (QuorvidLevelStatistics::getInstance()->*Report)(MapLevelController::getInstance()->getGameLevelType(),
                                                     end.level + 1, player->getCurSkill(),
                                                     player->getTotalSkill(), "");
}

const bool kLevelEnd = LevelEndTable::add({
    {LevelEndEvent::Won, "GTUser::updateCustomIntDic", &comboBreakCounters},
    {LevelEndEvent::Won, "QuorvidLevelStatistics::statistics_levelFinish", &levelFinish,
     &LevelEndTable::wonOutsideChampionPlay},
    {LevelEndEvent::GaveUp, "QuorvidLevelStatistics::statistics_levelFail",
     &levelLeft<&QuorvidLevelStatistics::statistics_levelFail>},
    {LevelEndEvent::Quit, "QuorvidLevelStatistics::statistics_levelQuit",
     &levelLeft<&QuorvidLevelStatistics::statistics_levelQuit>},
    {LevelEndEvent::Restart, "QuorvidLevelStatistics::statistics_levelReplay",
     &levelLeft<&QuorvidLevelStatistics::statistics_levelReplay>},
});

}  // namespace
