#pragma once
// The win-streak bonus display: a screen read from its UI file, with its bar
// "progress".
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class GamePowerWinCombo : public QCoreLayer {
public:
    // The bar at 0, 36, 68 or 100 percent for a streak of 0 or less, 1, 2, more.
    void updateProgress(int streak);
};

QCORE_SCREEN_LOADER(GamePowerWinComboLoader, GamePowerWinCombo);
