#pragma once
// The free-coins home shortcut: shown while the day's five videos are not
// used up; a tap opens a new free-coins panel.
#include "ccb/QCoreBtnScale.h"
#include "ccb/QCoreScreenLoader.h"
#include "components/HomeUI/HomeBtnProtocol.h"

class FreeGoldShortcut : public QCoreBtnScale, public HomeBtnProtocol {
public:
    bool isShow() override;
    void onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) override;
    void onEnter() override { QCoreBtnScale::onEnter(); }
    void onExit() override { QCoreBtnScale::onExit(); }
};

QCORE_SCREEN_LOADER(FreeGoldShortcutLoader, FreeGoldShortcut);
