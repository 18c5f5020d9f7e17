#pragma once
// The coin vault shortcut button: a screen read from its UI file.
#include "ccb/QCoreBtnScale.h"
#include "ccb/QCoreScreenLoader.h"
#include "components/HomeUI/HomeBtnProtocol.h"

class VaultShortcutUI : public QCoreBtnScale, public HomeBtnProtocol {
public:
    // The UI file the screen is read from.
    static constexpr const char* kUIFile = "VaultShortcutUI";
};

QCORE_SCREEN_LOADER(VaultShortcutUILoader, VaultShortcutUI);
