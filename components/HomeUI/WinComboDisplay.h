#pragma once
// The win-streak display: a screen read from its UI file.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class WinComboDisplay : public QCoreLayer {};

QCORE_SCREEN_LOADER(WinComboDisplayLoader, WinComboDisplay);
