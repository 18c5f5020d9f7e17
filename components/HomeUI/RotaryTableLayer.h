#pragma once
// The rotating carousel: a screen read from its UI file.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class RotaryTableLayer : public QCoreLayer {
public:
    // The UI file the screen is read from.
    static constexpr const char* kUIFile = "RotaryTableLayer";
};

QCORE_SCREEN_LOADER(RotaryTableLayerLoader, RotaryTableLayer);
