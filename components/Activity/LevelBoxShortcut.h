#pragma once
// The level box offer shortcut button: a screen read from its UI file.
#include "ccb/QCoreBtnScale.h"
#include "ccb/QCoreScreenLoader.h"
#include "components/HomeUI/HomeBtnProtocol.h"

class LevelBoxShortcut : public QCoreBtnScale, public HomeBtnProtocol {
public:
    // The UI file the screen is read from.
    static constexpr const char* kUIFile = "LevelBoxShortcut";
};

QCORE_SCREEN_LOADER(LevelBoxShortcutLoader, LevelBoxShortcut);
