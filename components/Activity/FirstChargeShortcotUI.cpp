/*
 * Shows the home button while the first coin item is unbought and the last level is high enough,
 * and opens the starter bundle's tips on a tap.
 */
#include "components/Activity/FirstChargeShortcotUI.h"

#include "CoreFunc.h"
#include "ccb/ScreenLoaderRegistry.h"
#include "components/Activity/OfferWidgets.h"
#include "components/Shop/ShopBundleTips.h"
#include "components/Shop/ShopModule.h"
#include "core/gamedata/MPlayerData.h"

bool FirstChargeShortcotUI::isShow() {
    // With nothing bought, last level 18 still fails and 19 passes; one purchase hides it at any
    // level.
    return ShopModule::getInstance()->getPurchaseCnt(ShopItemId_FirstCoins) <= 0 &&
           MPlayerData::getInstance()->getLastLevel() > kShownAbove;
}

void FirstChargeShortcotUI::onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) {
    QCoreBtnScale::onNodeLoaded(node, loader);
    setResetAuto(true);
    setClickCallBack([this](engine::Ref*, engine::Control::EventType) {
        OfferWidgets::pressShortcut(this);
        if (ShopBundleTips* tips = ShopBundleTips::create(BundleType_Starter)) tips->popup(nullptr);
    });
}

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<FirstChargeShortcotUILoader>("FirstChargeShortcotUI");
}  // namespace
