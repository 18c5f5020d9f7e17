#pragma once
// The booster energy bottle: a screen read from its UI file.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class EnergyBottle : public QCoreLayer {};

QCORE_SCREEN_LOADER(EnergyBottleLoader, EnergyBottle);
