#pragma once
// The cell of the pre-level luck draw: a screen read from its UI file.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class GamePowerLuckCell : public QCoreLayer {};

QCORE_SCREEN_LOADER(GamePowerLuckCellLoader, GamePowerLuckCell);
