#pragma once
// The maximum-lives offer shortcut button: a screen read from its UI file.
#include "ccb/QCoreBtnScale.h"
#include "ccb/QCoreScreenLoader.h"
#include "components/HomeUI/HomeBtnProtocol.h"

class MaxLifeShortcutUI : public QCoreBtnScale, public HomeBtnProtocol {
public:
    // The UI file the screen is read from.
    static constexpr const char* kUIFile = "MaxLifeShortcutUI";
};

QCORE_SCREEN_LOADER(MaxLifeShortcutUILoader, MaxLifeShortcutUI);
