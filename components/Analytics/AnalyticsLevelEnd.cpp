// The analytics level-end event of every level's end. The SDK knows nothing
// of the game, so its receiver is registered here: the end report's kind
// becomes the event's end type, with the seconds since the level was entered
// and, for a won level, the shots it took.
#include "analytics/ZuvGoogleAnalytics.h"
#include "core/gamedata/MPlayerData.h"
#include "core/kvGameCenterController/GameCenterController.h"
#include "core/kvGameCenterController/LevelEndTable.h"
#include "gtuser2/QuorvidLevelStatistics.h"
#include "sdk/Tool/QuorvidTool.h"

namespace {

using zuvAnalytics::ZuvGoogleAnalytics;

int endTypeOf(int gameOverType) {
    switch (gameOverType) {
        case GameOverType_Win:
            return ZuvGoogleAnalytics::ANA_LEVEL_END_WIN;
        case GameOverType_Fail:
            return ZuvGoogleAnalytics::ANA_LEVEL_END_FAIL;
        case GameOverType_Restart:
            return ZuvGoogleAnalytics::ANA_LEVEL_END_REPLAY;
        default:
            return ZuvGoogleAnalytics::ANA_LEVEL_END_QUIT;
    }
}

void levelEnd(LevelEnd& end) {
    const int endType = endTypeOf(end.gameOverType);
    const int64_t entered = QuorvidLevelStatistics::getInstance()->getCurEnterLevelTimeSec();
    const int64_t seconds = entered < 0 ? 0 : QuorvidTool::getCurTimeSec() - entered;
    const int moves = endType == ZuvGoogleAnalytics::ANA_LEVEL_END_WIN ? MPlayerData::getInstance()->getShootBubbleNum() : 0;
    ZuvGoogleAnalytics::getInstance()->onLevelEnd(end.level + 1, endType,
                                                  static_cast<int>(seconds < 0 ? 0 : seconds > INT32_MAX ? INT32_MAX : seconds),
                                                  moves);
}

const bool kLevelEnd = LevelEndTable::add({{LevelEndEvent::Report, "ZuvGoogleAnalytics::onLevelEnd", &levelEnd}});

}  // namespace
