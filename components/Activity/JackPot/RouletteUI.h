#pragma once
// The prize wheel: a screen read from its UI file.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class RouletteUI : public QCoreLayer {
public:
    // The UI file the screen is read from.
    static constexpr const char* kUIFile = "RouletteUI";
};

QCORE_SCREEN_LOADER(RouletteUILoader, RouletteUI);
