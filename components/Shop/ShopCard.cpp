/*
 * Helpers that the shop cards call to fill their nodes and to place an order. The label and
 * visibility helpers pass over names that yield no node, so cards with different nodes can share
 * them.
 */
#include "components/Shop/ShopCard.h"

#include <cstdio>

#include "Sound.h"
#include "components/Shop/ShopModule.h"
#include "engine/2d/Label.h"
#include "engine/ui/Control.h"

namespace ShopCard {

// Rounds to two decimals, so 4.99, which a float holds only approximately, still gives "$ 4.99".
std::string priceText(float price) {
    char text[32];
    std::snprintf(text, sizeof text, "$ %.2f", static_cast<double>(price));
    return text;
}

void letButtonPassTouches(QCoreLayer* card) {
    if (auto* button = card->getCcbVarByName<engine::Control>("btn")) button->setControlSwallowTouches(false);
}

void showCoinsAndBadge(QCoreLayer* card, const ShopItemInfo& row) {
    // A row without gold shows "0".
    setLabel(card, "lbl_gold_coins", std::to_string(row.countOf(ItemProp_Gold)));
    if (auto* badge = card->getCcbVarByName<QCoreLayer>("ads_gold"))
        badge->playAnim(std::to_string(row.ad_gold));
}

void setLabel(QCoreLayer* card, const std::string& name, const std::string& text) {
    if (auto* label = card->getCcbVarByName<engine::Label>(name)) label->setString(text);
}

void setShown(QCoreLayer* card, const std::string& name, bool shown) {
    if (auto* node = card->getCcbVarByName<engine::Node>(name)) node->setVisible(shown);
}

void buy(int id) {
    // One order per press: the card waits for the store's answer to its last one.
    if (ShopModule::getInstance()->isAwaitingStore(id)) return;
    // Comes after the test, so an ignored press stays silent.
    Sound::shared()->playSoundEffect(kPressSound);
    ShopModule::getInstance()->purchase(id, kPlacement);
}

}  // namespace ShopCard
