#pragma once
// The coin vault shortcut button: a screen read from its UI file.
#include "ccb/QCoreBtnScale.h"
#include "ccb/QCoreScreenLoader.h"
#include "components/HomeUI/HomeBtnProtocol.h"

class VaultShortcutUI : public QCoreBtnScale, public HomeBtnProtocol {
public:
    // Hidden until its feature is built.
    bool isShow() override { return false; }
};

QCORE_SCREEN_LOADER(VaultShortcutUILoader, VaultShortcutUI);
