#pragma once
// The win-streak display: a screen read from its UI file.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class WinComboDisplay : public QCoreLayer {
public:
    // The UI file the screen is read from.
    static constexpr const char* kUIFile = "WinComboDisplay";
};

QCORE_SCREEN_LOADER(WinComboDisplayLoader, WinComboDisplay);
