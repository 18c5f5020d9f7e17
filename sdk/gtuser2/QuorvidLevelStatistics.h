#pragma once
// Level start and finish events of the usage statistics. Least form: each event
// is written to the log; the reports are built with the usage tracking.
#include <array>
#include <cstdint>
#include <string>

class QuorvidLevelStatistics {
public:
    static QuorvidLevelStatistics* getInstance();
    static void resetForTest();

    // Levels -1 and -2 stand for the first launch's loading and welcome screens.
    void statistics_levelStart(int group, int level);
    void statistics_levelFinish(int group, int level, int a, int b, int c, int d, int e,
                                const std::string& text);
    // A failed level (level from 1).
    void statistics_levelFail(int group, int level, int currentSkill, int totalSkill, const std::string& text);

    // A level left for the map (quit) or started again (replay); level from 1.
    // Least form: logged and kept as the last exit report.
    void statistics_levelQuit(int group, int level, int currentSkill, int totalSkill, const std::string& text);
    void statistics_levelReplay(int group, int level, int currentSkill, int totalSkill, const std::string& text);
    struct ExitReport {
        std::string kind;  // "quit" or "replay"
        int group = 0, level = 0, currentSkill = 0, totalSkill = 0;
        std::string text;
    };
    const ExitReport* getLastExitReport() const { return _hasExit ? &_lastExit : nullptr; }

    // The spare integers 0 to 5 of the level statistics record; other indices are ignored.
    void setPlayerGameSpareForIndex(int index, int value);
    int getPlayerGameSpare(int index) const;
    // The device-clock second the current level was entered at; -1 when none runs.
    int64_t getCurEnterLevelTimeSec() const { return _enterLevelTimeSec; }

    // The replay report of a played level. Least form: written to the log and kept
    // as the last report; the report goes out with the usage tracking.
    struct ReplayReport {
        int levelType = 0, level = 0, replayState = 0;
        std::string recordText;
        int shots = 0, seconds = 0, totalBoosters = 0, endType = 0, channelCode = 0;
    };
    void statistics_uploadReplay(int levelType, int level, int replayState, const std::string& recordText,
                                 int shots, int seconds, int totalBoosters, int endType, int channelCode,
                                 int spare1, int spare2, int spare3);
    const ReplayReport* getLastReplayReport() const { return _hasReplay ? &_lastReplay : nullptr; }

private:
    std::array<int, 6> _spares{};
    int64_t _enterLevelTimeSec = -1;
    ReplayReport _lastReplay;
    bool _hasReplay = false;
    ExitReport _lastExit;
    bool _hasExit = false;
};
