#include "components/Statistics/MentalflowStatistics.h"

#include "core/board/MBubbleMng.h"
#include "core/gamedata/LevelGameMode.h"
#include "core/gamedata/MMapData.h"
#include "core/kvGameCenterController/LevelEndTable.h"

bool MentalflowStatistics::isMentalflow(int) const {
    const int mode = MMapData::getInstance()->getLevelMode();
    if (mode != LevelGameMode_Normal && mode != LevelGameMode_NoBuddy) return false;
    MBubbleMng* board = MBubbleMng::getInstance();
    if (board->getMaxYofBubbleMap() > 10) return false;
    const int bubbles = MBubbleMng::getSumOfBubbles();
    if (bubbles < 1) return false;
    if (mode == LevelGameMode_NoBuddy) return bubbles <= 30;
    switch (board->getSumOfTargets()) {
        case 1:
            return bubbles <= 60;
        case 2:
            return bubbles <= 45;
        case 3:
            return bubbles <= 30;
        default:
            return false;
    }
}

namespace {

void onLevelEnd(LevelEnd& end) {
    MentalflowStatistics::getInstance()->statistics(end.gameOverType);
}

const bool kLevelEnd =
    LevelEndTable::add({{LevelEndEvent::Report, "MentalflowStatistics::statistics", &onLevelEnd}});

}  // namespace
