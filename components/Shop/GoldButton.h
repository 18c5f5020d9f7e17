#pragma once
// The coin button: a screen read from its UI file.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class GoldButton : public QCoreLayer {};

QCORE_SCREEN_LOADER(GoldButtonLoader, GoldButton);
