/*
 * Names the level-end events, answers the conditions that rows share and holds the one table. The
 * conditions take nothing from the record passed in: they ask the GameModelController singleton on
 * each call, so the answer follows the game's state at that moment.
 */
#include "core/kvGameCenterController/LevelEndTable.h"

#include "core/kvGameCenterController/GameModelController.h"

const char* LevelEndTable::eventName(LevelEndEvent event) {
    switch (event) {
        case LevelEndEvent::Won:
            return "won";
        case LevelEndEvent::OutOfSteps:
            return "out of steps";
        case LevelEndEvent::Failed:
            return "failed";
        case LevelEndEvent::Report:
            return "report";
        case LevelEndEvent::GaveUp:
            return "gave up";
        case LevelEndEvent::Quit:
            return "quit";
        case LevelEndEvent::Restart:
            return "restart";
        case LevelEndEvent::BackHome:
            return "back home";
    }
    // Reached only by a value outside the enum, so callers get printable text and never null.
    return "?";
}

bool LevelEndTable::inChampionPlay(const LevelEnd&) {
    return GameModelController::getInstance()->isChampionPlay();
}

bool LevelEndTable::outsideChampionPlay(const LevelEnd& end) {
    return !inChampionPlay(end);
}

// During a champions play this is false before the win flag is read.
bool LevelEndTable::wonOutsideChampionPlay(const LevelEnd& end) {
    return outsideChampionPlay(end) && GameModelController::getInstance()->isGameWin();
}

LevelEndTable::Table& LevelEndTable::table() {
    static Table all = makeTable();
    return all;
}
