/*
 * Fills the card from the catalogue row of an id and passes a press on to ShopCard::buy, using the
 * id that setShopItemId stored.
 */
#include "components/Shop/ShopItemUI_B.h"

#include "ccb/ScreenLoaderRegistry.h"
#include "components/Shop/ShopCard.h"
#include "components/Shop/ShopModule.h"

void ShopItemUI_B::onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) {
    QCoreLayer::onNodeLoaded(node, loader);
    ShopCard::letButtonPassTouches(this);
}

zuvream::ControlHandler ShopItemUI_B::onResolveZUVCCControlSelector(engine::Ref* target,
                                                                    const std::string& name) {
    // Only a selector aimed at this node is answered here; the rest go to the base class.
    if (target == this && name == "onClickPurchase")
        return static_cast<zuvream::ControlHandler>(&ShopItemUI_B::onClickPurchase);
    return QCoreLayer::onResolveZUVCCControlSelector(target, name);
}

void ShopItemUI_B::setShopItemId(int id) {
    // Stored before the lookup, so an id without a row is kept too; the labels then stay as they
    // were.
    _id = id;
    const ShopItemInfo* row = ShopModule::getInstance()->getItemInfo(id);
    if (!row) return;
    ShopCard::setLabel(this, "lbl_price", ShopCard::priceText(row->price));
    ShopCard::showCoinsAndBadge(this, *row);
}

void ShopItemUI_B::onClickPurchase(engine::Ref*, engine::Control::EventType) {
    ShopCard::buy(_id);
}

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<ShopItemUI_BLoader>("ShopItemUI_B");
}  // namespace
