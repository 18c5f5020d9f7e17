#pragma once
// Level start and finish events of the usage statistics. Least form: each event
// is written to the log; the reports are built with the usage tracking.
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
};
