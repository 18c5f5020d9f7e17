#pragma once
// The coin bar: a screen read from its UI file.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class GoldCoinBarUI : public QCoreLayer {
public:
    // The UI file the screen is read from.
    static constexpr const char* kUIFile = "GoldCoinBarUI";
};

QCORE_SCREEN_LOADER(GoldCoinBarUILoader, GoldCoinBarUI);
