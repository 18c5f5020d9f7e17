/*
 * Sorts a finished level into one of five tension bands and reports it as a gain of that band's
 * item. A win is judged by the moves left and the items used, a failure by the lowest bubble row
 * and the number of bubbles left. The level-end receiver calls statistics, which asks each band's
 * test in turn. The tests only read the model and the board, so they have to run while both still
 * hold the finished level.
 */
#include "components/Statistics/MentalflowStatistics.h"

#include <map>

#include "CoreFunc.h"
#include "core/board/MBubbleMng.h"
#include "core/gamedata/LevelGameMode.h"
#include "core/gamedata/MMapData.h"
#include "core/kvGameCenterController/GameModel.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "core/kvGameCenterController/LevelEndTable.h"

namespace {

constexpr int kWin = 0;
constexpr int kFail = 1;
constexpr int kLowestReachableRow = 10;

// Looks only for the item's entry in the use record, not at its amount. Without a model nothing
// counts as used.
bool usedAnyOf(std::initializer_list<int> items) {
    GameModel* model = GameModelController::getInstance()->getGameModel();
    if (!model) return false;
    const std::map<int, int> used = model->getPropUseDetail();
    for (int item : items)
        if (used.count(item)) return true;
    return false;
}

int movesLeft() {
    return GameModelController::getInstance()->getStepNum();
}

// The failed board's band: 1 primary, 2 middle, 3 high, 0 none (despair aside).
int failedBand() {
    MBubbleMng* board = MBubbleMng::getInstance();
    // Row 10 still passes; from row 11 on the failure belongs to despair, which tests the same
    // limit, so the two can't both hold.
    if (board->getMaxYofBubbleMap() > kLowestReachableRow) return 0;
    const int bubbles = MBubbleMng::getSumOfBubbles();
    // Per band, the lowest count of bubbles that still falls in it: primary, middle, high.
    struct Bounds {
        int primaryLow, primaryHigh, middleLow, highLow;
    };
    // The ranges join without gaps. With one target, 46 to 60 bubbles are primary, 31 to 45 middle
    // and 1 to 30 high; 61 or more, or an empty board, give 0. Other modes and target counts have
    // no bands.
    Bounds bounds{};
    const int mode = MMapData::getInstance()->getLevelMode();
    if (mode == LevelGameMode_NoBuddy) {
        bounds = {21, 30, 11, 1};
    } else if (mode == LevelGameMode_Normal) {
        switch (board->getSumOfTargets()) {
            case 1: bounds = {46, 60, 31, 1}; break;
            case 2: bounds = {31, 45, 16, 1}; break;
            case 3: bounds = {21, 30, 11, 1}; break;
            default: return 0;
        }
    } else {
        return 0;
    }
    if (bubbles >= bounds.primaryLow && bubbles <= bounds.primaryHigh) return 1;
    if (bubbles >= bounds.middleLow && bubbles < bounds.primaryLow) return 2;
    if (bubbles >= bounds.highLow && bubbles < bounds.middleLow) return 3;
    return 0;
}

}  // namespace

bool MentalflowStatistics::isUseAddStep() {
    return usedAnyOf({6, 12, 13, 14, 15, 17});
}

bool MentalflowStatistics::isUseSkills() {
    return usedAnyOf({1, 2, 3, 4});
}

bool MentalflowStatistics::relax(int type) const {
    return type == kWin && movesLeft() > 5;
}

bool MentalflowStatistics::mentalflowPrimary(int type) const {
    // Exactly 5 moves left, and no help used: with a booster or extra moves the same win counts as
    // high.
    if (type == kWin) return movesLeft() == 5 && !isUseSkills() && !isUseAddStep();
    return type == kFail && failedBand() == 1;
}

bool MentalflowStatistics::mentalflowMiddle(int type) const {
    if (type == kWin) {
        const int left = movesLeft();
        return (left == 3 || left == 4) && !isUseAddStep() && !isUseSkills();
    }
    return type == kFail && failedBand() == 2;
}

bool MentalflowStatistics::mentalflowHigh(int type) const {
    if (type == kWin) {
        const int left = movesLeft();
        // Up to 2 moves left is high with or without help, while 3 to 5 need help to get here. A
        // negative count fits no band.
        return (left >= 0 && left <= 2) || (left >= 3 && left <= 5 && (isUseAddStep() || isUseSkills()));
    }
    return type == kFail && failedBand() == 3;
}

bool MentalflowStatistics::despair(int type) const {
    return type == kFail && MBubbleMng::getInstance()->getMaxYofBubbleMap() > kLowestReachableRow;
}

bool MentalflowStatistics::isMentalflow(int type) const {
    return mentalflowPrimary(type) || mentalflowMiddle(type) || mentalflowHigh(type);
}

int MentalflowStatistics::statistics(int type) const {
    if (type != kWin && type != kFail) return 0;
    // The order must follow the item constants, since the index is added to kRelaxItem. A win with
    // 4 moves left and no help sets index 2 and gains 1021. No two bands hold at once, so the
    // first match is the only one.
    const bool bands[] = {relax(type), mentalflowPrimary(type), mentalflowMiddle(type), mentalflowHigh(type),
                          despair(type)};
    for (int i = 0; i < 5; ++i) {
        if (!bands[i]) continue;
        CoreFunc::getItem(kRelaxItem + i, 1);
        writeToLocal(i == 0, i == 1, i == 2, i == 3, i == 4);
        return kRelaxItem + i;
    }
    return 0;
}

namespace {

void onLevelEnd(LevelEnd& end) {
    MentalflowStatistics::getInstance()->statistics(end.gameOverType);
}

const bool kLevelEnd =
    LevelEndTable::add({{LevelEndEvent::Report, "MentalflowStatistics::statistics", &onLevelEnd}});

}  // namespace
