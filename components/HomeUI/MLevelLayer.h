#pragma once
// The level-start popup: a screen read from its UI file.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class MLevelLayer : public QCoreLayer {
public:
    // Preloads the popup's reward video when video ads are enabled; they are
    // not in this build, so nothing loads.
    static void preloadVideo() {}
};

QCORE_SCREEN_LOADER(MLevelLayerLoader, MLevelLayer);
