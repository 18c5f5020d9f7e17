#pragma once
// The cell of the pre-level luck draw: a screen read from its UI file.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class GamePowerLuckCell : public QCoreLayer {
public:
    // The UI file the screen is read from.
    static constexpr const char* kUIFile = "GamePowerLuckCell";
};

QCORE_SCREEN_LOADER(GamePowerLuckCellLoader, GamePowerLuckCell);
