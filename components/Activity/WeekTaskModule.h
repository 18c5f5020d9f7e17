#pragma once
// The weekly task: failed levels are reported to it; closed until the timed
// activities are built.
#include <vector>

#include "SingletonRegistry.h"
#include "common/support/SingletonSlot.h"
#include "core/gamedata/MPlayerData.h"

// The task of the day: its progress count and weekday kind (1 to 5).
struct WeekTaskRecord {
    int progress = 0;
    int kind = 0;
};

class WeekTaskModule {
public:
    // The task kind counting levels played in a row.
    static constexpr int kKindLevelsInARow = 5;
    static WeekTaskModule* getInstance() {
        if (!SingletonSlot<WeekTaskModule>::exists()) REGISTER_SINGLETON_RESET(WeekTaskModule);
        return SingletonSlot<WeekTaskModule>::get();
    }
    static void resetForTest() { SingletonSlot<WeekTaskModule>::reset(); }

    void onLevelFailed(int level) { _failedLevels.push_back(level); }
    // The player left a lost or won level for the map: leaving the level not yet
    // passed clears the progress of a levels-in-a-row task.
    void onLevelBackHome(int level) {
        if (level != MPlayerData::getInstance()->getLastLevel()) return;
        if (_task.kind == kKindLevelsInARow) _task.progress = 0;
    }
    static bool isUnlock() { return false; }
    // The target of a weekday kind (1 to 5); 0 for another kind.
    static int getSucessedCount(int kind) {
        static const int kTargets[] = {6, 3, 5, 10, 4};
        return kind >= 1 && kind <= 5 ? kTargets[kind - 1] : 0;
    }
    const std::vector<int>& getFailedLevels() const { return _failedLevels; }
    const WeekTaskRecord& getCurrentTask() const { return _task; }
    void setCurrentTask(const WeekTaskRecord& task) { _task = task; }

private:
    std::vector<int> _failedLevels;
    WeekTaskRecord _task;
};
