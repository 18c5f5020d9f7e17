#pragma once
// The prize wheel: a screen read from its UI file.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class RouletteUI : public QCoreLayer {};

QCORE_SCREEN_LOADER(RouletteUILoader, RouletteUI);
