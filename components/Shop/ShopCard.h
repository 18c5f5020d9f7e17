#pragma once
// What the shop cards share: the row's price text, their badge timelines and
// the button that must let a drag scroll the list.
#include <string>

#include "ccb/QCoreLayer.h"
#include "components/Shop/ShopItemInfo.h"

namespace ShopCard {

constexpr const char* kPressSound = "sg_shop_2.mp3";
// The placement of a purchase pressed on a card (real-money rows do not use it).
constexpr IAPPlacement kPlacement = 0;

// "$ 4.99".
std::string priceText(float price);
// Lets a drag that starts on the card's button "btn" scroll the list.
void letButtonPassTouches(QCoreLayer* card);
// The "ads_gold" badge plays the row's ad_gold timeline; the label "lbl_gold_coins" shows the row's coins.
void showCoinsAndBadge(QCoreLayer* card, const ShopItemInfo& row);
void setLabel(QCoreLayer* card, const std::string& name, const std::string& text);
void setShown(QCoreLayer* card, const std::string& name, bool shown);
// The press of a catalogue card: the sound and the purchase of the row;
// nothing while an order of the row waits for the store's answer.
void buy(int id);

}  // namespace ShopCard
