#pragma once
// The free coins shortcut button: a screen read from its UI file.
#include "ccb/QCoreBtnScale.h"
#include "ccb/QCoreScreenLoader.h"
#include "components/HomeUI/HomeBtnProtocol.h"

class FreeGoldShortcut : public QCoreBtnScale, public HomeBtnProtocol {
public:
    // Hidden until its feature is built.
    bool isShow() override { return false; }
};

QCORE_SCREEN_LOADER(FreeGoldShortcutLoader, FreeGoldShortcut);
