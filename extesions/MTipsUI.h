#pragma once
// The generic tips dialog: a screen read from its UI file.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class MTipsUI : public QCoreLayer {
public:
    // The UI file the screen is read from.
    static constexpr const char* kUIFile = "MTipsUI";
};

QCORE_SCREEN_LOADER(MTipsUILoader, MTipsUI);
