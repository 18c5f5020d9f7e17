#pragma once
// The rewarded-video gift progress: a screen read from its UI file.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class MLevelLayerVideo : public QCoreLayer {
public:
    // The UI file the screen is read from.
    static constexpr const char* kUIFile = "MLevelLayerVideo";
};

QCORE_SCREEN_LOADER(MLevelLayerVideoLoader, MLevelLayerVideo);
