#pragma once
// The rotating carousel: a screen read from its UI file.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class RotaryTableLayer : public QCoreLayer {};

QCORE_SCREEN_LOADER(RotaryTableLayerLoader, RotaryTableLayer);
