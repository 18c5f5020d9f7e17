#pragma once
// The timed buff: a screen read from its UI file.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class GiftBuffLayer : public QCoreLayer {
public:
    // The UI file the screen is read from.
    static constexpr const char* kUIFile = "GiftBuffLayer";
};

QCORE_SCREEN_LOADER(GiftBuffLayerLoader, GiftBuffLayer);
