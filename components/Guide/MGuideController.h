#pragma once
// Counts game overs for a guide type and keeps whether the player "died" in
// its guide (stored under "Guide_IsDie"). Nothing in the game calls it.
#include <cstdint>

#include "SingletonRegistry.h"
#include "common/support/SingletonSlot.h"

// What a game over does to the guide's count.
enum MGuideType : int32_t {
    MGuideType_None = 0,
    MGuideType_RunAfterFailures = 1,  // past the limit: the count restarts and the guide runs
    MGuideType_DieAfterFailures = 2,  // past the limit: died, and the guide runs
    MGuideType_DieAtOnce = 3,         // every counted game over: died, and the guide runs
};

class MGuideController {
public:
    static constexpr const char* kDieKey = "Guide_IsDie";
    // More failures than this end a count.
    static constexpr int32_t kFailureLimit = 6;
    // MGuideType_DieAtOnce does not count levels up to this index.
    static constexpr int kLastUncountedLevel = 38;

    static MGuideController* getInstance() {
        if (!SingletonSlot<MGuideController>::exists()) REGISTER_SINGLETON_RESET(MGuideController);
        return SingletonSlot<MGuideController>::get();
    }
    // Drops the instance: the next getInstance reads the stored flag again.
    static void resetForTest() { SingletonSlot<MGuideController>::reset(); }

    MGuideController();

    void setType(int32_t type) { _type = type; }
    void setCbAwardNum(int32_t award) { _awardNum = award; }
    int32_t getCbAwardNum() const { return _awardNum; }
    int32_t getFailureCount() const { return _failureCount; }
    bool isDie() const { return _died; }
    // Stores the flag and flushes the stored settings.
    void setDie(bool died);
    bool isRun() const { return _run; }
    void setRun(bool run) { _run = run; }

    // One game over: nothing while the type is 0 or the died flag is false.
    void gameOverCount();
    // As gameOverCount, except that MGuideType_DieAtOnce skips level indexes up
    // to kLastUncountedLevel.
    void gameOverCount(int levelIndex);

private:
    int32_t _type = MGuideType_None;
    int32_t _awardNum = 100;
    int32_t _failureCount = 0;
    bool _died = false;
    bool _run = false;
};
