#pragma once
// The level-start popup: a screen read from its UI file.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class MLevelLayer : public QCoreLayer {
public:
    // Preloads the rewarded video of the level popup.
    static void preloadVideo() { ++s_videoPreloads; }
    static int getVideoPreloadCount() { return s_videoPreloads; }
    static void resetForTest() { s_videoPreloads = 0; }

private:
    static inline int s_videoPreloads = 0;
};

QCORE_SCREEN_LOADER(MLevelLayerLoader, MLevelLayer);
