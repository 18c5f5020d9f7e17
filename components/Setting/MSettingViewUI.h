#pragma once
// The settings screen: a screen read from its UI file.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class MSettingViewUI : public QCoreLayer {};

QCORE_SCREEN_LOADER(MSettingViewUILoader, MSettingViewUI);
