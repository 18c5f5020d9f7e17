// The shop catalogue read from the sample "shop_items.cfg": its rows, the ids
// the code names, and a table that lacks a column.
#include <gtest/gtest.h>

#include "ConfigMgr.h"
#include "engine/base/Log.h"
#include "shop/ShopFixture.h"

namespace {

class CatalogueTest : public ShopFixture {};

TEST_F(CatalogueTest, TheSampleCatalogueReadsIntoItsRows) {
    const struct {
        const char* what;
        int id;
        const char* name;
        float price;
        int priceGold;
        std::map<ItemProp, int> items;
        int tag;
    } cases[] = {
        {"the first coin card, real money", 0, "Starter coins", 0.99f, 0, {{5, 1000}}, 3},
        {"a bundle of coins and boosters",
         4,
         "Chest",
         19.99f,
         0,
         {{1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 13000}},
         2},
        {"a pack of boosters without coins", 8, "Booster pair", 0.99f, 0, {{2, 2}, {3, 2}}, 1},
        {"a level power for coins", 9, "Extra shots", 0.f, 250, {{6, 1}}, 0},
        {"the bomb for coins", ShopItemId_Bomb, "Bomb", 0.f, 150, {{2, 1}}, 0},
        // Named both ways: as a coin row the fixed real-money purchases skip it.
        {"the rainbow, a coin row", ShopItemId_Rainbow, "Rainbow", 0.f, 300, {{4, 1}}, 0},
        {"the flash, a coin row", ShopItemId_Flash, "Flash", 0.f, 250, {{1, 1}}, 0},
        {"the weekend box",
         ShopItemId_WeekendBox,
         "Weekend box",
         4.99f,
         0,
         {{1, 2}, {3, 2}, {4, 2}, {5, 3000}},
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ShopItemInfo* row = shop()->getItemInfo(c.id);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->id, c.id);
        EXPECT_EQ(row->name, c.name);
        EXPECT_FALSE(row->desc.empty());
        EXPECT_FLOAT_EQ(row->price, c.price);
        EXPECT_EQ(row->price_gold, c.priceGold);
        EXPECT_EQ(row->isCoinRow(), c.priceGold >= 1);
        EXPECT_EQ(row->items, c.items);
        EXPECT_EQ(row->tag, c.tag);
    }
    EXPECT_EQ(shop()->getItemInfo(13), nullptr) << "a gap in the ids is no row";
    EXPECT_EQ(shop()->getItemInfo(-1), nullptr);
    // Rows 0 to 12 are the shop's cards.
    for (int id = 0; id <= 12; ++id) EXPECT_NE(shop()->getItemInfo(id), nullptr) << id;
}

TEST_F(CatalogueTest, ATableWithoutAColumnSellsNothingAndSaysWhy) {
    ConfigMgr::getInstance()
        ->getConfig(ShopModule::kCatalogueFile)
        ->loadText(
            "id-int32,name-int32,desc-int32,price-float,items-string,price_gold-int32,ad_anim-int32,ad_gold-"
            "int32,"
            "tag-int32\n"
            "1,1201,1301,1.99,5-1000,0,0,1,0\n");
    engine::LogCapture log;
    ShopModule::resetForTest();  // read afresh, as at the next launch
    EXPECT_EQ(shop()->getItemInfo(1), nullptr);
    EXPECT_TRUE(shop()->getItems().empty());
    EXPECT_TRUE(log.contains("product_type"));
}

}  // namespace
