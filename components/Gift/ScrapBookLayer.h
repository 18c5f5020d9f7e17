#pragma once
// The collection book: a screen read from its UI file.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class ScrapBookLayer : public QCoreLayer {
public:
    // The UI file the screen is read from.
    static constexpr const char* kUIFile = "ScrapBookLayer";
};

QCORE_SCREEN_LOADER(ScrapBookLayerLoader, ScrapBookLayer);
