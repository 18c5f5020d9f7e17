#pragma once
// The SDK's entry point. The launch hook calls init once: it brings the
// SDK's parts up in a fixed order (kStartSteps, each step logged), starts the
// usage trackers and the ad layer and asks the ads-account gateway for a
// fresh ad configuration. Afterwards it relays the app's trips to the
// background and back, the level statistics' level starts and ends and the
// per-shot timing to the trackers, with the play-time accounting, and holds
// the application's delegate. Created on first use; engine thread only.
#include <memory>
#include <string>
#include <vector>

#include "SdkServiceHooks.h"

class QuorvidDelegate;

class QuorvidSdk {
public:
    // A play-time slice longer than this many seconds counts as this many.
    static constexpr int kMaxPlaySliceSec = 36000;
    static constexpr int kSdkVersion = 2;
    static constexpr const char* kGameTotalTime = "GameTotalTime";
    static constexpr const char* kLevelTotalTime = "LevelTotalTime";
    static constexpr const char* kCurShootTime = "CurShootTime";
    // Level-end states.
    enum LevelEndState { LevelEnd_Win = 1, LevelEnd_Fail = 2, LevelEnd_Quit = 3 };

    static QuorvidSdk* getInstance();
    static void resetForTest();

    // One step of the start, named as the log and the tests read it.
    struct StartStep {
        const char* name;
        void (*run)(QuorvidSdk& sdk);
    };
    static const std::vector<StartStep>& startSteps();

    // Switches the log output of the SDK's tool and its platform bridge.
    static void setLogMode(bool on);
    static bool isLogMode();

    // Starts the SDK with the application's delegate (not owned), the
    // player's level type and the level group. Once per process.
    void init(QuorvidDelegate* delegate, int levelType, int group);
    bool isInited() const { return _inited; }
    QuorvidDelegate* getQuorvidDelegate() const { return _delegate; }
    int getLevelType() const { return _levelType; }
    int getGroup() const { return _group; }
    // The names of the start steps run, in their order.
    const std::vector<std::string>& getStartLog() const { return _startLog; }

    void onAppEnterBackground();
    void onAppEnterForeground();
    bool isInBackground() const { return _inBackground; }

    // From the level statistics. The level is not used by levelEnd.
    void levelStart(int level);
    void levelEnd(int level, int state);
    void levelShootStart();
    void levelShootEnd();

    // Asks the ads-account gateway for the ad configuration; a reply with a
    // document with "ad" replaces the stored one, which takes effect at the next start.
    void requestConfigDataFromServer();
    // The request's JSON text (all five values JSON strings).
    static std::string adConfigRequest(int appVersion, int adVersion, const std::string& packageName,
                                       const std::string& uid);
    // The reply handler; every failure is a log line and changes nothing stored.
    static void onAdConfigReply(const std::string& reply);
    // The shot line of a shot that lasted millis.
    static std::string shotLine(const SdkShotFacts& facts, int millis);

    // Asks the Java side for a device id when none is stored.
    void requestDeviceId();

    void setIsUserBehaviorData(bool on) { _userBehaviorData = on; }
    bool isUserBehaviorData() const { return _userBehaviorData; }

private:
    // The "GameTotalTime" stopwatch's seconds, capped, into both play-time sums.
    void addPlaySlice();
    // The "LevelTotalTime" stopwatch's seconds, 0 for a clock set back.
    static int levelSeconds();

    QuorvidDelegate* _delegate = nullptr;
    bool _inited = false;
    int _levelType = 0;
    int _group = 0;
    bool _inBackground = false;
    bool _userBehaviorData = false;
    std::vector<std::string> _startLog;
};
