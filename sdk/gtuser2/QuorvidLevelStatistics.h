#pragma once
// The game's level events (start, win, fail, quit, replay). Each one is counted
// by the usage client, the SDK's stored counters and highest level, the ad
// layer, the ad time counter, the smaato price request and the conversion-event
// bookkeeping, and runs the SDK's level hooks; for a sampled installation it is
// also posted as a level record to the level-statistics gateway. The play record
// of a finished level goes to the same gateway. Created on first use. Engine
// thread.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "json11/json11.h"

class QuorvidLevelStatistics {
public:
    enum LevelEventType {
        LevelEvent_Start = 1,
        LevelEvent_Win = 2,
        LevelEvent_Fail = 3,
        LevelEvent_Quit = 4,
        LevelEvent_Replay = 5
    };

    static QuorvidLevelStatistics* getInstance();
    static void resetForTest();

    // Levels -1 and -2 stand for the first launch's loading and welcome screens,
    // 0 for the SDK start; game levels count from 1.
    void statistics_levelStart(int group, int level);
    void statistics_levelFinish(int group, int level, int shots, int score, int stars, int curSkill,
                                int totalSkill, const std::string& text);
    void statistics_levelFail(int group, int level, int curSkill, int totalSkill, const std::string& text);
    // A level left for the map (quit) or started again (replay).
    void statistics_levelQuit(int group, int level, int curSkill, int totalSkill, const std::string& text);
    void statistics_levelReplay(int group, int level, int curSkill, int totalSkill, const std::string& text);
    void levelInfoEvent(int group, int level, int type, int shots, int score, int stars, int curSkill,
                        int totalSkill, const std::string& text, int reportLevel);

    // The last quit or replay seen, for the screens' tests.
    struct ExitReport {
        std::string kind;  // "quit" or "replay"
        int group = 0, level = 0, currentSkill = 0, totalSkill = 0;
        std::string text;
    };
    const ExitReport* getLastExitReport() const { return _hasExit ? &_lastExit : nullptr; }

    // Only indices 0-9 and 0-5 are kept; others are ignored.
    const std::array<int, 10>& getLevelGameSpareList() const { return _levelGameSpareList; }
    void setLevelGameSpareForIndex(int index, int value);
    const std::array<int, 6>& getPlayerGameSpareList() const { return _playerGameSpareList; }
    void setPlayerGameSpareForIndex(int index, int value);
    int getPlayerGameSpare(int index) const;

    // The device-clock second the current level was entered at; -1 when none runs.
    int64_t getCurEnterLevelTimeSec() const { return _curEnterLevelTimeSec; }
    void setCurEnterLevelTimeSec(int seconds) { _curEnterLevelTimeSec = seconds; }

    // Local midnight of the day it was first asked for, stored once per installation.
    int64_t getUpladReplayFirstTime();

    // The play record of a finished level, posted for a sampled installation;
    // state is the recorder's REPLAY_STATE.
    struct ReplayReport {
        int levelType = 0, level = 0, replayState = 0;
        std::string recordText;
        int shots = 0, seconds = 0, totalBoosters = 0, endType = 0, channelCode = 0;
    };
    void statistics_uploadReplay(int group, int level, int state, const std::string& text, int shots,
                                 int seconds, int totalSkill, int result, int channel, int spare1, int spare2,
                                 int spare3);
    const ReplayReport* getLastReplayReport() const { return _hasReplay ? &_lastReplay : nullptr; }

    static constexpr const char* kUploadReplayFirstTimeKey = "UploadReplayFirstTime";

private:
    // The record a level event posts, and the replay upload's.
    json11::Json levelRecord(int group, int level, int type, int shots, int score, int stars, int curSkill,
                             int totalSkill, const std::string& text, int reportLevel, int64_t secondsInLevel);
    json11::Json replayRecord(int group, int level, int state, const std::string& text, int shots, int seconds,
                              int totalSkill, int result, int channel, int spare1, int spare2, int spare3);
    // The bookkeeping of one event; answers the seconds spent in the level.
    int64_t bookkeeping(int level, int type, int shots);
    static bool isSampled();
    void postLevelRecord(const json11::Json& record, int group, int level, int type);

    std::array<int, 10> _levelGameSpareList{};
    std::array<int, 6> _playerGameSpareList{};
    int64_t _curEnterLevelTimeSec = -1;
    ReplayReport _lastReplay;
    bool _hasReplay = false;
    ExitReport _lastExit;
    bool _hasExit = false;
    // Replies that come after a reset find it gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
