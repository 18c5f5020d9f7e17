#pragma once
// The booster energy bottle: a screen read from its UI file.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class EnergyBottle : public QCoreLayer {
public:
    // The UI file the screen is read from.
    static constexpr const char* kUIFile = "EnergyBottle";
};

QCORE_SCREEN_LOADER(EnergyBottleLoader, EnergyBottle);
