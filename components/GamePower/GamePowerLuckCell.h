#pragma once
// The cell that shows a drawn power or lives: a timeline by power type and its
// count. Read from "GamePowerLuckCell"; owned by the screen that holds it.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class GamePowerLuckCell : public QCoreLayer {
public:
    static constexpr const char* kFileName = "GamePowerLuckCell";
    static constexpr int kPowerLives = 18;

    // Plays the type's timeline (none for lives) and shows count in "lbNum".
    void setGamePowerType(int type, int count);
    // The timeline of a power type; empty when the type has none.
    static const char* timelineOf(int type);

private:
    int _reserved = 0;
};

QCORE_SCREEN_LOADER(GamePowerLuckCellLoader, GamePowerLuckCell);
