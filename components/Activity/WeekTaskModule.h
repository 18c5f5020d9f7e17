#pragma once
// The weekly task: on each weekday from Monday to Friday one task of the day,
// counted in levels, with its own target; reaching it earns 100 coins once.
// Days are server days: a new task starts when the server date passes the
// stored end of the current one. Kept in "file_for_weektask.dat", written
// whole after every change. Closed to play: isUnlock answers false.
// Engine thread only.
#include <cstdint>
#include <functional>
#include <vector>

#include "ProtoCommon.pb.h"
#include "SingletonRegistry.h"
#include "TimeModule.h"
#include "common/support/SingletonSlot.h"

namespace engine {
class EventListenerCustom;
}

enum WeekTaskState : int {
    WeekTaskState_New = 0,
    WeekTaskState_Active = 1,
    WeekTaskState_Done = 2,
};

// The count and weekday a console or a test puts into the current task.
struct WeekTaskRecord {
    int progress = 0;
    int kind = 0;
};

class WeekTaskModule {
public:
    static constexpr const char* kSaveFileName = "file_for_weektask.dat";
    // The Friday task, a streak of levels passed in a row.
    static constexpr int kKindLevelsInARow = 5;
    static constexpr int kRewardCoins = 100;

    WeekTaskModule();
    ~WeekTaskModule();
    static WeekTaskModule* getInstance() {
        if (!SingletonSlot<WeekTaskModule>::exists()) REGISTER_SINGLETON_RESET(WeekTaskModule);
        return SingletonSlot<WeekTaskModule>::get();
    }
    // Drops the instance: the next getInstance reads the save file again, as a
    // restart does.
    static void resetForTest() { SingletonSlot<WeekTaskModule>::reset(); }

    static void initData(ProtoCommon::WeekTaskData& data);
    // A fresh task of date's weekday, ending at the next midnight after now.
    void newTask(int64_t now, const TimeModule::Date& date);
    // False (logged by the writer) when the write failed.
    bool saveData() const;
    // With trusted server time: a new task when the day has changed, else a
    // new task becomes active.
    void refresh();

    // Closed in every case.
    static bool isUnlock();
    static int getUnlockLevel() { return 15; }
    // The target of a weekday (1 Monday to 5 Friday); 0 for a weekend day.
    static int getSucessedCount(int weekday);

    // A passed level: first is not used, second and third decide by weekday
    // whether it counts. Returns at once while the task is closed.
    void onLevelSuccessed(int first, int second, int third);
    // Losing or leaving the player's last level breaks the Friday streak.
    void onLevelFailed(int level);
    void onLevelBackHome(int level);
    // Pays the done task's 100 coins once, on its own weekday; whether it paid.
    // The taken mark and the coins owed go in one write, and the inventory
    // pays from that record (once, by the task's key): a kill at any moment
    // pays them once, now or at the next start. Nothing is paid (logged) when
    // that write failed.
    bool getReward();

    // A copy of the task record.
    ProtoCommon::WeekTaskData getTaskInfo() const { return _data; }
    void syncCompleteCount();
    bool taskProgressChanged() const { return _data.showncount() != _data.completedcount(); }
    // The share of today's target reached; 0 on a day whose target is 0.
    float getTaskProgress() const;
    bool isWeekTaskShown() const { return _data.weektaskshown(); }
    void setWeekTaskShown(bool shown);
    // Clears the task (the console's "wipewt").
    void wipe();
    // Opens the Friday popup on a Friday task, else the Monday-to-Thursday one.
    bool showTaskUI(const std::function<void()>& callback);

    // Puts a count and weekday into the task and saves (console and tests).
    void setCurrentTask(const WeekTaskRecord& task);
    int getStreak() const { return _streak; }
    // The levels reported lost during this run, in order.
    const std::vector<int>& getFailedLevels() const { return _failedLevels; }

private:
    void breakFridayStreak(int level);
    // Pays the coins the record owes and forgets them once the inventory holds
    // them; true when they were paid now.
    bool payOwedReward();
    // count + 1 up to today's target; done at the target; saved.
    void addOne();

    ProtoCommon::WeekTaskData _data;
    int32_t _streak = 0;
    std::vector<int> _failedLevels;
    engine::EventListenerCustom* _timeListener = nullptr;
};
