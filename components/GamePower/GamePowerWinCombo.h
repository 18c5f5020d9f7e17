#pragma once
// The win-streak bonus display: a screen read from its UI file.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class GamePowerWinCombo : public QCoreLayer {
public:
    // The UI file the screen is read from.
    static constexpr const char* kUIFile = "GamePowerWinCombo";
};

QCORE_SCREEN_LOADER(GamePowerWinComboLoader, GamePowerWinCombo);
