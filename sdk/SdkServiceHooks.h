#pragma once
// What the SDK's start and its lifecycle ask of the ad-value services, the
// play-time monitor, the retention records, the usage-record client and the
// user-behaviour telemetry. The built services' entries are set by default
// (tests replace them to watch the order). An entry not set does nothing (a
// question not set answers empty), so the SDK runs its steps in their order
// whatever is built. Engine thread only.
#include <functional>
#include <optional>
#include <string>

// The values of the shot just ended, as the user-behaviour telemetry counted them.
struct SdkShotFacts {
    int shot = 0;
    std::string moveTimes;  // "a,b,c," as kept, each entry followed by ","
    int minX = 0, minY = 0, maxX = 0, maxY = 0;
    int swaps = 0, collisions = 0, pops = 0, drops = 0, consecutive = 0;
};

struct SdkServiceHooks {
    static SdkServiceHooks& get();
    static void resetForTest();

    // Ad value: its services created and started; the eCPM table asked for;
    // the worth totals sent; the ad-event log told of pauses and resumes.
    std::function<void()> adWorthStart;
    std::function<void()> readEcpmFromServer;
    std::function<void()> sendTotalWorthForEventByGame;
    std::function<void()> adWorthLogPause;
    std::function<void()> adWorthLogResume;

    // The play-time monitor: created, and its day's seconds saved.
    std::function<void()> playTimeMonitorStart;
    std::function<void()> playTimeMonitorSave;

    // Retention records.
    std::function<void()> retainedInit;
    std::function<void(int group)> retainedSetGroup;
    std::function<void(int levelType)> retainedSetLevelType;
    std::function<void()> retainedOnPause;
    std::function<void()> retainedOnResume;

    // The usage-record client's pause and resume.
    std::function<void()> usageRecordPause;
    std::function<void()> usageRecordResume;

    // User-behaviour telemetry.
    std::function<void()> sendUserInfo;
    std::function<void(bool first)> sendGameOutInfo;
    std::function<void()> sendPlayLevelInfo;
    // A level started: shot number, stars, state and touch area reset.
    std::function<void()> behaviorLevelStart;
    // A level ended after seconds, with state 1 win, 2 failure, 3 quit.
    std::function<void(int seconds, int state)> behaviorLevelEnd;
    // A shot started, levelSeconds into the level: its counts reset.
    std::function<void(int levelSeconds)> behaviorShotStart;
    // The shot just ended; none when the telemetry is not there.
    std::function<std::optional<SdkShotFacts>()> behaviorShotFacts;
    std::function<void(int level, int playCount, const std::string& line)> behaviorAddShotLine;
    std::function<void()> behaviorResetArea;

    template <class Fn, class... Args>
    static void run(const Fn& fn, Args&&... args) {
        if (fn) fn(std::forward<Args>(args)...);
    }
};
