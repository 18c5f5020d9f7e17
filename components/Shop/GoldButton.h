#pragma once
// The coin button: a screen read from its UI file.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class GoldButton : public QCoreLayer {
public:
    // The UI file the screen is read from.
    static constexpr const char* kUIFile = "GoldButton";
};

QCORE_SCREEN_LOADER(GoldButtonLoader, GoldButton);
