/*
 * Keeps one task per server weekday in a saved record, counts level results into it and pays its
 * coins. The constructor adjusts the loaded record and pays what is still owed, then refresh
 * starts or activates the task once server time is known. Level results arrive through
 * onLevelSuccessed and the level-end table, getReward writes the debt before paying it, and the
 * promotion entries at the end open the popup. These paths share the record _data, while _streak
 * lives only in memory.
 */
#include "components/Activity/WeekTaskModule.h"

#include <algorithm>

#include "CoreFunc.h"
#include "LoadTimeDefaults.h"
#include "QuorvidAd/IAPAdsMgr.h"
#include "QuorvidAd/PromotionPopups.h"
#include "TimeModule.h"
#include "components/Activity/WeekTaskDay5UI.h"
#include "components/Activity/WeekTaskUI.h"
#include "components/Shop/AddGoldUI.h"
#include "core/gamedata/ItemModule.h"
#include "core/gamedata/MPlayerData.h"
#include "core/kvGameCenterController/LevelEndTable.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"

namespace {

TimeModule* timeModule() { return TimeModule::getInstance(); }

// The end time differs from day to day, so each day's task has its own key and its payment cannot
// be taken for another day's.
std::string rewardKeyOf(const ProtoCommon::WeekTaskData& data) {
    return "weektask-" + std::to_string(data.taskendtime());
}

// What a taken task may owe: its own coins, under its own key.
bool isSoundOwedReward(const ProtoCommon::WeekTaskData& data) {
    const ProtoCommon::PendingReward& owed = data.owedreward();
    return data.rewardtaken() && owed.key() == rewardKeyOf(data) && owed.goods_size() == 1 &&
           owed.goods(0).itemid() == ItemProp_Gold && owed.goods(0).count() == WeekTaskModule::kRewardCoins;
}

void onLevelFailed(LevelEnd& end) {
    WeekTaskModule::getInstance()->onLevelFailed(end.level);
}

// Leaving the player's last level for the map or home breaks the Friday streak.
void onLevelBackHome(LevelEnd& end) {
    WeekTaskModule::getInstance()->onLevelBackHome(end.level);
}

const bool kLevelEnd = LevelEndTable::add({
    {LevelEndEvent::Failed, "WeekTaskModule::onLevelFailed", &onLevelFailed},
    {LevelEndEvent::Quit, "WeekTaskModule::onLevelBackHome", &onLevelBackHome},
    {LevelEndEvent::BackHome, "WeekTaskModule::onLevelBackHome", &onLevelBackHome},
});

}  // namespace

WeekTaskModule::WeekTaskModule() {
    if (!CoreFunc::protobufLoad(kSaveFileName, _data)) {
        initData(_data);
        saveData();
    } else if (_data.tasktype() != kKindLevelsInARow) {
        _data.set_showncount(_data.completedcount());
    } else if (_data.taskstate() != WeekTaskState_Done) {
        // A Friday streak does not survive a restart before it is done.
        _data.set_taskstate(WeekTaskState_New);
        if (MPlayerData::getInstance()->isExitAtLevelExp()) _data.set_showncount(0);
        // _streak starts at 0 in every run, so the saved count goes back to 0 with it; the New
        // state lets refresh activate the task again.
        _data.set_completedcount(0);
        _data.set_rewardtaken(false);
    }
    // This check has to come before refresh, because newTask clears the taken mark and changes the
    // end time behind the key, and a valid debt would then be dropped.
    if (_data.has_owedreward() && !isSoundOwedReward(_data)) {
        engine::log("weekly task: %s owes a reward the task does not pay (%s); dropped", kSaveFileName,
                    _data.owedreward().key().c_str());
        _data.clear_owedreward();
    }
    if (payOwedReward()) engine::log("weekly task: the reward owed since an earlier run is paid");
    // The listener captures this, so the destructor must remove it. It covers a start without
    // server time, when the refresh below returns at once.
    _timeListener = engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        TimeModule::kStatusChangedEvent, [this](engine::EventCustom*) {
            if (timeModule()->isServerTimeOK()) refresh();
        });
    refresh();
}

WeekTaskModule::~WeekTaskModule() {
    if (engine::Director* director = engine::Director::getInstanceIfCreated())
        director->getEventDispatcher()->removeEventListener(_timeListener);
}

void WeekTaskModule::initData(ProtoCommon::WeekTaskData& data) {
    data.set_taskstate(WeekTaskState_New);
    data.set_completedcount(0);
    data.set_showncount(0);
    data.set_rewardtaken(false);
    data.set_taskendtime(0);
    data.set_tasktype(1);
}

void WeekTaskModule::newTask(int64_t now, const TimeModule::Date& date) {
    initData(_data);
    _data.set_tasktype(date.weekday);
    // Back to the day's midnight, then one day on: at 15:30:10 this takes off 55810 s and adds
    // 86400, so the task ends 30590 s from now.
    _data.set_taskendtime(now - date.hour * 3600 - date.minute * 60 - date.second + 86400);
    _data.set_weektaskshown(false);
}

bool WeekTaskModule::saveData() const {
    return CoreFunc::protobufSave(kSaveFileName, _data);
}

void WeekTaskModule::refresh() {
    if (!timeModule()->isServerTimeOK()) return;
    TimeModule::Date date;
    const int64_t now = timeModule()->getServerTime(&date);
    // The end time alone is not enough: setCurrentTask can change the kind, and a task whose kind
    // is not today's weekday is replaced.
    if (now < _data.taskendtime() && _data.tasktype() == date.weekday) {
        // Active and Done tasks are left alone, so a repeated call neither resets progress nor
        // writes the file.
        if (_data.taskstate() != WeekTaskState_New) return;
        _data.set_taskstate(WeekTaskState_Active);
        saveData();
        return;
    }
    newTask(now, date);
    _data.set_taskstate(WeekTaskState_Active);
    saveData();
}

bool WeekTaskModule::isUnlock() {
    timeModule()->isServerTimeOK();
    return false;
}

int WeekTaskModule::getSucessedCount(int weekday) {
    // Index 0 is Monday: weekday 3 reads kTargets[2], which is 5.
    static const int kTargets[] = {6, 3, 5, 10, 4};
    return weekday >= 1 && weekday <= 5 ? kTargets[weekday - 1] : 0;
}

void WeekTaskModule::addOne() {
    const int target = getSucessedCount(_data.tasktype());
    // The old count is kept as the shown one, so taskProgressChanged can tell of the step: on a
    // Monday at 5, shown becomes 5, completed 6, and the task is Done.
    _data.set_showncount(_data.completedcount());
    _data.set_completedcount(std::min(_data.completedcount() + 1, target));
    if (_data.completedcount() >= target) _data.set_taskstate(WeekTaskState_Done);
    saveData();
}

void WeekTaskModule::onLevelSuccessed(int, int second, int third) {
    if (!timeModule()->isServerTimeOK() || !isUnlock()) return;
    TimeModule::Date date;
    timeModule()->getServerTime(&date);
    if (date.weekday == 0 || date.weekday == 6) return;
    // Refreshed before counting, so that a level passed after midnight goes to the new day's task
    // and yesterday's Done state does not block it.
    refresh();
    if (_data.taskstate() == WeekTaskState_Done) return;
    switch (_data.tasktype()) {
        case 1:
            // Third has to be at least 3 and above second: 2 and 3 count, 3 and 3 do not.
            if (third > 2 && third > second) addOne();
            break;
        case 2:
            if (second <= 3 && third == 4) addOne();
            break;
        case 3:
            if (second == -1 && MPlayerData::getInstance()->getLastLevelPlayTimes() == 1) addOne();
            break;
        case 4:
            if (second == -1) addOne();
            break;
        case kKindLevelsInARow:
            if (second != -1) break;
            ++_streak;
            // Taken from _streak rather than raised by one, so a broken streak counts from 1
            // again; it stops at 4.
            _data.set_completedcount(std::min(_streak, getSucessedCount(kKindLevelsInARow)));
            if (_streak >= getSucessedCount(kKindLevelsInARow)) _data.set_taskstate(WeekTaskState_Done);
            saveData();
            break;
        default:
            break;
    }
}

// Levels other than the last one change nothing. _streak is cleared on any weekday, but the saved
// counts only on a Friday task that is not yet Done, so a finished one keeps its reward.
void WeekTaskModule::breakFridayStreak(int level) {
    if (level != MPlayerData::getInstance()->getLastLevel()) return;
    _streak = 0;
    if (_data.taskstate() == WeekTaskState_Done || _data.tasktype() != kKindLevelsInARow) return;
    _data.set_showncount(0);
    _data.set_completedcount(0);
    saveData();
}

void WeekTaskModule::onLevelFailed(int level) {
    _failedLevels.push_back(level);
    breakFridayStreak(level);
}

void WeekTaskModule::onLevelBackHome(int level) { breakFridayStreak(level); }

bool WeekTaskModule::getReward() {
    const int state = _data.taskstate();
    TimeModule::Date date;
    timeModule()->getServerTime(&date);
    if (_data.rewardtaken()) return false;
    if (date.weekday != _data.tasktype() || date.weekday == 0 || date.weekday == 6 ||
        state != WeekTaskState_Done)
        return false;
    // Looked up before the record is touched, so a missing placement leaves it unchanged.
    const auto& placements = WeekTaskModuleDefaults::weekdayPlacements();
    auto row = placements.find(date.weekday);
    if (row == placements.end()) {
        engine::log("weekly task: no reward placement for weekday %d", date.weekday);
        return false;
    }
    // The taken mark and the coins owed: one write.
    ProtoCommon::PendingReward* owed = _data.mutable_owedreward();
    owed->set_key(rewardKeyOf(_data));
    owed->set_placement(row->second);
    ProtoCommon::ItemModuleProps* good = owed->add_goods();
    good->set_itemid(ItemProp_Gold);
    good->set_count(kRewardCoins);
    _data.set_rewardtaken(true);
    // Without the write there is no saved debt to pay from, so the mark and the debt are both
    // undone in memory and a later call can try again.
    if (!saveData()) {
        _data.set_rewardtaken(false);
        _data.clear_owedreward();
        engine::log("weekly task: the taken reward could not be saved; its %d coins are not paid",
                    kRewardCoins);
        return false;
    }
    if (!payOwedReward()) return false;
    AddGoldUI::show(kRewardCoins, AddGoldUI::windowCentre(), nullptr);
    return true;
}

bool WeekTaskModule::payOwedReward() {
    return ItemModule::getInstance()->settleOwedRewardOf(_data, [this] { saveData(); });
}

void WeekTaskModule::syncCompleteCount() {
    _data.set_showncount(_data.completedcount());
    saveData();
}

float WeekTaskModule::getTaskProgress() const {
    TimeModule::Date date;
    timeModule()->getServerTime(&date);
    const int target = getSucessedCount(date.weekday);
    if (target <= 0) return 0.f;
    // The target comes from today's weekday, the count from the stored task. With 4 levels on a
    // Thursday this is 4 / 10 = 0.4; without the casts integer division would give 0.
    return static_cast<float>(_data.completedcount()) / static_cast<float>(target);
}

void WeekTaskModule::setWeekTaskShown(bool shown) {
    _data.set_weektaskshown(shown);
    saveData();
}

void WeekTaskModule::wipe() {
    // The end time and kind stay, so a refresh on the same day reactivates this task instead of
    // making a new one.
    _data.set_taskstate(WeekTaskState_New);
    _data.set_completedcount(0);
    _data.set_showncount(0);
    _data.set_rewardtaken(false);
    _data.set_weektaskshown(false);
    saveData();
}

bool WeekTaskModule::showTaskUI(const std::function<void()>& callback) {
    if (_data.tasktype() == kKindLevelsInARow)
        WeekTaskDay5UI::popup(callback);
    else
        WeekTaskUI::popup(callback);
    return true;
}

void WeekTaskModule::setCurrentTask(const WeekTaskRecord& task) {
    _data.set_completedcount(task.progress);
    _data.set_tasktype(task.kind);
    saveData();
}

namespace {

// The weekly task offers itself Monday to Friday of server time, once unlocked.
bool promotionReady() {
    TimeModule* time = TimeModule::getInstance();
    if (!time->isServerTimeOK()) return false;
    TimeModule::Date date;
    time->getServerTime(&date);
    return date.weekday >= 1 && date.weekday <= 5 && WeekTaskModule::isUnlock();
}

bool promotionWillShow() {
    // newTask clears the saved mark, so each new task can be offered afresh.
    return !WeekTaskModule::getInstance()->isWeekTaskShown();
}

void promotionShow(const PromotionPopup::Closed& closed) {
    // Marked before the popup opens, so promotionWillShow already answers false while it is up.
    WeekTaskModule::getInstance()->setWeekTaskShown(true);
    if (!WeekTaskModule::getInstance()->showTaskUI(closed)) closed();
}

// Its five ids answer alike.
const bool kPromotion = [] {
    for (int id = IAPAdsPopup_WeekTask; id <= IAPAdsPopup_WeekTaskLast; ++id)
        PromotionPopups::add({id, "WeekTaskModule", PromotionPacing::Gap, &promotionReady, &promotionShow,
                              &promotionWillShow});
    return true;
}();

}  // namespace
