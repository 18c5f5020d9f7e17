#pragma once
// Whether the booster video offer may appear before a level: after a failure
// past level index 18, for level numbers above 19, twice a run unless watched.
// Counters live in memory only.
#include "common/support/SingletonSlot.h"

class MLevelVideoModule {
public:
    static constexpr int kShowTimesAtStart = 2;

    static MLevelVideoModule* getInstance();
    static void resetForTest();

    // Kept only while the level being played is past index 18.
    void setFailedTimes(int times);
    int getFailedTimes() const { return _failedTimes; }
    void setShowTimes(int times) { _showTimes = times; }
    int getShowTimes() const { return _showTimes; }
    // levelNumber: the level index + 1.
    bool isCanShow(int levelNumber) const;

private:
    int _failedTimes = 0;
    int _showTimes = kShowTimesAtStart;
};
