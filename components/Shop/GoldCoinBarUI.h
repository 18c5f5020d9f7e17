#pragma once
// The coin bar: a screen read from its UI file.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class GoldCoinBarUI : public QCoreLayer {};

QCORE_SCREEN_LOADER(GoldCoinBarUILoader, GoldCoinBarUI);
