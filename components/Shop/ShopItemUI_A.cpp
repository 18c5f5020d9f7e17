/*
 * Fills a catalogue card with four booster slots, coins, a price and a tag, and sells its row.
 * setShopItemId() binds the card to a row and copies the data into the nodes through the ShopCard
 * helpers; a press then orders the id bound last. The texts are copies, so a changed row shows
 * only after the card is bound again.
 */
#include "components/Shop/ShopItemUI_A.h"

#include <string>

#include "ccb/ScreenLoaderRegistry.h"
#include "components/Shop/ShopCard.h"
#include "components/Shop/ShopModule.h"

namespace {
// The booster of each slot, left to right.
constexpr ItemProp kSlotItems[] = {ItemProp_Rainbow, ItemProp_Flash, ItemProp_Bomb, ItemProp_Rock};

struct Badge {
    int tag;
    const char* node;
};
constexpr Badge kBadges[] = {{1, "icon_for_sale"}, {2, "icon_for_popular"}, {3, "icon_for_best"}};
}  // namespace

void ShopItemUI_A::onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) {
    QCoreLayer::onNodeLoaded(node, loader);
    ShopCard::letButtonPassTouches(this);
}

zuvream::ControlHandler ShopItemUI_A::onResolveZUVCCControlSelector(engine::Ref* target,
                                                                    const std::string& name) {
    if (target == this && name == "onClickPurchase")
        return static_cast<zuvream::ControlHandler>(&ShopItemUI_A::onClickPurchase);
    return QCoreLayer::onResolveZUVCCControlSelector(target, name);
}

void ShopItemUI_A::setAnimManager(const zuvream::ZUVAnimationManagerMapPtr& managers) {
    QCoreLayer::setAnimManager(managers);
    // The badge gets the same managers as the card.
    if (auto* badge = getCcbVarByName<QCoreLayer>("ads_gold")) badge->setAnimManager(managers);
}

void ShopItemUI_A::setShopItemId(int id) {
    _id = id;
    const ShopItemInfo* row = ShopModule::getInstance()->getItemInfo(id);
    // Without a row the nodes keep what they showed, though the new id is already stored.
    if (!row) return;
    // Only the first coin row has the gold look; both titles get the name and one of them is
    // hidden.
    const bool gold = id == ShopItemId_FirstCoins;
    ShopCard::setShown(this, "lbl_title_normal", !gold);
    ShopCard::setShown(this, "lbl_title_gold", gold);
    ShopCard::setLabel(this, "lbl_title_normal", row->name);
    ShopCard::setLabel(this, "lbl_title_gold", row->name);
    ShopCard::setShown(this, "share_ui_bigban", !gold);
    ShopCard::setShown(this, "share_ui_bigban_1", gold);
    ShopCard::setLabel(this, "lbl_price", ShopCard::priceText(row->price));
    // The bound must match the length of kSlotItems. A booster the row does not give shows "x0".
    for (int slot = 0; slot < 4; ++slot) {
        const ItemProp item = kSlotItems[slot];
        if (auto* icon = getCcbVarByName<QCoreLayer>("item_" + std::to_string(slot)))
            icon->playAnim("item_" + std::to_string(item));
        ShopCard::setLabel(this, "lbl_cnt_" + std::to_string(slot), "x" + std::to_string(row->countOf(item)));
    }
    ShopCard::showCoinsAndBadge(this, *row);
    // Tag 2 shows "icon_for_popular" and hides the other two; tag 0 hides all three and
    // "specific_tag" as well.
    for (const Badge& badge : kBadges) ShopCard::setShown(this, badge.node, row->tag == badge.tag);
    ShopCard::setShown(this, "specific_tag", row->tag != 0);
}

void ShopItemUI_A::onClickPurchase(engine::Ref*, engine::Control::EventType) {
    ShopCard::buy(_id);
}

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<ShopItemUI_ALoader>("ShopItemUI_A");
}  // namespace
