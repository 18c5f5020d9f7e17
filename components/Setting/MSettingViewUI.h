#pragma once
// The settings screen: a screen read from its UI file.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class MSettingViewUI : public QCoreLayer {
public:
    // The UI file the screen is read from.
    static constexpr const char* kUIFile = "MSettingViewUI";
};

QCORE_SCREEN_LOADER(MSettingViewUILoader, MSettingViewUI);
