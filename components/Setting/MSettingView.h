#pragma once
// The pause menu: a screen read from its UI file.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class MSettingView : public QCoreLayer {
public:
    // The UI file the screen is read from.
    static constexpr const char* kUIFile = "MSettingView";
};

QCORE_SCREEN_LOADER(MSettingViewLoader, MSettingView);
