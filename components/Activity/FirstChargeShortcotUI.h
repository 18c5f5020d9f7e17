#pragma once
// The first-purchase home shortcut: shown from last level 19 on until
// catalogue row 0 is bought; a tap opens the starter bundle.
#include "ccb/QCoreBtnScale.h"
#include "ccb/QCoreScreenLoader.h"
#include "components/HomeUI/HomeBtnProtocol.h"

class FirstChargeShortcotUI : public QCoreBtnScale, public HomeBtnProtocol {
public:
    // The shortcut shows above this last level.
    static constexpr int kShownAbove = 18;

    bool isShow() override;
    bool checkVisual() { return isShow(); }
    void refreshUI() {}
    void onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) override;
};

QCORE_SCREEN_LOADER(FirstChargeShortcotUILoader, FirstChargeShortcotUI);
