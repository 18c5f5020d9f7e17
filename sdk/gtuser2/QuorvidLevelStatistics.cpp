#include "QuorvidLevelStatistics.h"

#include <memory>

#include "QuorvidSdk.h"
#include "SingletonRegistry.h"
#include "analytics/ZuvGoogleAnalytics.h"
#include "engine/base/Log.h"
#include "sdk/Tool/QuorvidTool.h"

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
    if (level < 0) return;
    _enterLevelTimeSec = QuorvidTool::getCurTimeSec();
    zuvAnalytics::ZuvGoogleAnalytics::getInstance()->onLevelStart(level);
    QuorvidSdk::getInstance()->levelStart(level);
}

void QuorvidLevelStatistics::statistics_levelFail(int group, int level, int currentSkill, int totalSkill,
                                                  const std::string& text) {
    engine::log("level statistics: fail group %d level %d (%d %d) \"%s\"", group, level, currentSkill, totalSkill,
                text.c_str());
    QuorvidSdk::getInstance()->levelEnd(level, QuorvidSdk::LevelEnd_Fail);
}

void QuorvidLevelStatistics::statistics_levelQuit(int group, int level, int currentSkill, int totalSkill,
                                                  const std::string& text) {
    engine::log("level statistics: quit group %d level %d (%d %d) \"%s\"", group, level, currentSkill, totalSkill,
                text.c_str());
    _lastExit = ExitReport{"quit", group, level, currentSkill, totalSkill, text};
    _hasExit = true;
    QuorvidSdk::getInstance()->levelEnd(level, QuorvidSdk::LevelEnd_Quit);
}

void QuorvidLevelStatistics::statistics_levelReplay(int group, int level, int currentSkill, int totalSkill,
                                                    const std::string& text) {
    engine::log("level statistics: replay group %d level %d (%d %d) \"%s\"", group, level, currentSkill,
                totalSkill, text.c_str());
    _lastExit = ExitReport{"replay", group, level, currentSkill, totalSkill, text};
    _hasExit = true;
}

void QuorvidLevelStatistics::statistics_levelFinish(int group, int level, int a, int b, int c, int d, int e,
                                                    const std::string& text) {
    engine::log("level statistics: finish group %d level %d (%d %d %d %d %d) \"%s\"", group, level, a, b, c,
                d, e, text.c_str());
    QuorvidSdk::getInstance()->levelEnd(level, QuorvidSdk::LevelEnd_Win);
}

void QuorvidLevelStatistics::setPlayerGameSpareForIndex(int index, int value) {
    if (index >= 0 && index < static_cast<int>(_spares.size())) _spares[static_cast<size_t>(index)] = value;
}

int QuorvidLevelStatistics::getPlayerGameSpare(int index) const {
    return index >= 0 && index < static_cast<int>(_spares.size()) ? _spares[static_cast<size_t>(index)] : 0;
}

void QuorvidLevelStatistics::statistics_uploadReplay(int levelType, int level, int replayState,
                                                     const std::string& recordText, int shots, int seconds,
                                                     int totalBoosters, int endType, int channelCode, int,
                                                     int, int) {
    _lastReplay = ReplayReport{levelType, level,         replayState, recordText, shots,
                               seconds,   totalBoosters, endType,     channelCode};
    _hasReplay = true;
    engine::log(
        "level statistics: replay group %d level %d state %d, %zu characters of record, %d shots, %d s",
        levelType, level, replayState, recordText.size(), shots, seconds);
}
