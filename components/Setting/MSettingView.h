#pragma once
// The pause menu: a screen read from its UI file.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class MSettingView : public QCoreLayer {};

QCORE_SCREEN_LOADER(MSettingViewLoader, MSettingView);
