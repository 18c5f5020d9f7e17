#pragma once
// The level-start popup: a screen read from its UI file.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class MLevelLayer : public QCoreLayer {};

QCORE_SCREEN_LOADER(MLevelLayerLoader, MLevelLayer);
