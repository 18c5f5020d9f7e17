/*
 * Shows the home button while today's stored videos are below the daily limit and opens a new
 * panel on a tap.
 */
#include "components/Activity/FreeGoldShortcut.h"

#include "CoreFunc.h"
#include "ccb/ScreenLoaderRegistry.h"
#include "components/Activity/FreeGoldUI.h"
#include "components/Activity/OfferWidgets.h"

// This only reads the store; the reset for a new day is left to the panel.
bool FreeGoldShortcut::isShow() { return FreeGoldUI::storedTimesToday() < FreeGoldUI::kVideosADay; }

void FreeGoldShortcut::onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) {
    QCoreBtnScale::onNodeLoaded(node, loader);
    setResetAuto(true);
    setClickCallBack([this](engine::Ref*, engine::Control::EventType) {
        OfferWidgets::pressShortcut(this);
        if (FreeGoldUI* panel = FreeGoldUI::create()) panel->popup(nullptr);
    });
}

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<FreeGoldShortcutLoader>("FreeGoldShortcut");
}  // namespace
