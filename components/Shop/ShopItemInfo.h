#pragma once
// One row of the shop catalogue "shop_items.cfg" and the catalogue ids the
// code names.
#include <map>
#include <string>

#include "core/gamedata/GameDataTypes.h"

// Catalogue ids with a meaning of their own in the code.
enum ShopItemId : int {
    ShopItemId_FirstCoins = 0,
    ShopItemId_Power1 = 9,
    ShopItemId_Power2 = 10,
    ShopItemId_Power3 = 11,
    ShopItemId_Highlight = 15,
    ShopItemId_Bomb = 18,
    ShopItemId_Rainbow = 19,
    ShopItemId_Flash = 20,
    ShopItemId_Rock = 21,
    ShopItemId_MapBundle1 = 22,
    ShopItemId_MapBundle2 = 23,
    ShopItemId_WeekendBox = 24,
};

struct ShopItemInfo {
    int id = 0;
    // Localised, resolved from the table's text ids at load.
    std::string desc;
    std::string name;
    // Real-money price, in dollars.
    float price = 0.f;
    // Coin price; below 1 the row is a real-money product.
    int price_gold = 0;
    int ad_anim = 0;
    // Its decimal text names the timeline of the cards' "ads_gold" badge.
    int ad_gold = 0;
    // What the row gives: item id to count.
    std::map<ItemProp, int> items;
    // Card badge: 1 sale, 2 popular, 3 best, 0 none.
    int tag = 0;
    int product_type = 0;

    bool isCoinRow() const { return price_gold >= 1; }
    // The count the row gives of item; 0 when it gives none.
    int countOf(ItemProp item) const {
        const auto it = items.find(item);
        return it == items.end() ? 0 : it->second;
    }
};
