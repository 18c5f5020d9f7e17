#pragma once
// The win-streak bonus display: a screen read from its UI file.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class GamePowerWinCombo : public QCoreLayer {};

QCORE_SCREEN_LOADER(GamePowerWinComboLoader, GamePowerWinCombo);
