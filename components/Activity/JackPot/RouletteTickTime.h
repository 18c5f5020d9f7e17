#pragma once
// The prize-wheel countdown: a screen read from its UI file.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class RouletteTickTime : public QCoreLayer {
public:
    // The UI file the screen is read from.
    static constexpr const char* kUIFile = "RouletteTickTime";
};

QCORE_SCREEN_LOADER(RouletteTickTimeLoader, RouletteTickTime);
