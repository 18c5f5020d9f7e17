#pragma once
// The game's own pacing of its interstitial placements: the level-finish
// interstitial waits 120 seconds after the last one asked for (180 from the
// first launch ever), the on-resume one 60; videos are never paced. Both
// times count from the checker's creation, which start-up does before the
// SDK, and live in memory only. Created on first use; engine thread only.
#include <cstdint>
#include <memory>

class MAdChecker {
public:
    enum CheckerType : int32_t {
        CheckerType_Video = 0,
        CheckerType_Interstitial = 1,
    };
    static constexpr int kLevelFinishGapSec = 120;
    static constexpr int kFirstLaunchLevelFinishGapSec = 180;
    static constexpr int kResumeGapSec = 60;

    static MAdChecker* getInstance();
    static void resetForTest();

    // May the placement show now. Placements 0 (level finish) and 1 (on
    // resume) of the interstitials are paced; everything else may show.
    bool check(CheckerType type, int placement);
    // Re-arms the interstitial placement's gap from now (the first-launch gap
    // applies only to the first arming).
    void reset(CheckerType type, int placement);

    bool checkForLevelFinish();
    bool checkForOnResume();
    bool checkForAddBall() { return true; }
    bool checkForLevelFailVideo() { return true; }
    bool checkForLevelStartVideo() { return true; }

    // Device-clock seconds.
    int64_t getLevelFinishTime() const { return _levelFinishTime; }
    int64_t getOnResumeTime() const { return _onResumeTime; }

    MAdChecker();

private:
    int64_t _levelFinishTime = 0;
    int64_t _onResumeTime = 0;
};
