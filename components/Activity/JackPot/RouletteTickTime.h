#pragma once
// The prize-wheel countdown: a screen read from its UI file.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class RouletteTickTime : public QCoreLayer {};

QCORE_SCREEN_LOADER(RouletteTickTimeLoader, RouletteTickTime);
