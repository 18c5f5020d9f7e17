#pragma once
// The rewarded-video gift progress: a screen read from its UI file.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class MLevelLayerVideo : public QCoreLayer {};

QCORE_SCREEN_LOADER(MLevelLayerVideoLoader, MLevelLayerVideo);
