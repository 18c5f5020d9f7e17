#pragma once
// The rank list shortcut button: a screen read from its UI file.
#include "ccb/QCoreBtnScale.h"
#include "ccb/QCoreScreenLoader.h"
#include "components/HomeUI/HomeBtnProtocol.h"

class RankListShortcut : public QCoreBtnScale, public HomeBtnProtocol {
public:
    // The UI file the screen is read from.
    static constexpr const char* kUIFile = "RankListShortcut";
};

QCORE_SCREEN_LOADER(RankListShortcutLoader, RankListShortcut);
