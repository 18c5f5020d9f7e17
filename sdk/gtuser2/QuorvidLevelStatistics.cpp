#include "QuorvidLevelStatistics.h"

#include <memory>

#include "SingletonRegistry.h"
#include "engine/base/Log.h"

namespace {
std::unique_ptr<QuorvidLevelStatistics>& instanceSlot() {
    static std::unique_ptr<QuorvidLevelStatistics> instance;
    return instance;
}
}  // namespace

QuorvidLevelStatistics* QuorvidLevelStatistics::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        slot = std::make_unique<QuorvidLevelStatistics>();
        REGISTER_SINGLETON_RESET(QuorvidLevelStatistics);
    }
    return slot.get();
}

void QuorvidLevelStatistics::resetForTest() {
    instanceSlot().reset();
}

void QuorvidLevelStatistics::statistics_levelStart(int group, int level) {
    engine::log("level statistics: start group %d level %d", group, level);
}

void QuorvidLevelStatistics::statistics_levelFail(int group, int level, int currentSkill, int totalSkill,
                                                  const std::string& text) {
    engine::log("level statistics: fail group %d level %d (%d %d) \"%s\"", group, level, currentSkill, totalSkill,
                text.c_str());
}

void QuorvidLevelStatistics::statistics_levelFinish(int group, int level, int a, int b, int c, int d, int e,
                                                    const std::string& text) {
    engine::log("level statistics: finish group %d level %d (%d %d %d %d %d) \"%s\"", group, level, a, b, c,
                d, e, text.c_str());
}
