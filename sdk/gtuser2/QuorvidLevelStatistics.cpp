#include "QuorvidLevelStatistics.h"

#include "engine/base/Log.h"

QuorvidLevelStatistics* QuorvidLevelStatistics::getInstance() {
    static QuorvidLevelStatistics statistics;
    return &statistics;
}

void QuorvidLevelStatistics::statistics_levelStart(int group, int level) {
    engine::log("level statistics: start group %d level %d", group, level);
}

void QuorvidLevelStatistics::statistics_levelFinish(int group, int level, int a, int b, int c, int d, int e,
                                                    const std::string& text) {
    engine::log("level statistics: finish group %d level %d (%d %d %d %d %d) \"%s\"", group, level, a, b, c,
                d, e, text.c_str());
}
