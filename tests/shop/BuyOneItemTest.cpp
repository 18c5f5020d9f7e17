// Buying one booster or level power with coins: the popup's coin charge, its
// fixed tables, and the shop window it opens when the coins are short.
#include <gtest/gtest.h>

#include "ConfigMgr.h"
#include "components/HomeUI/MLevelLayer.h"
#include "components/Shop/ShopBuyItemUI.h"
#include "components/Shop/ShopPopupUI.h"
#include "components/SkillsModule/SkillType.h"
#include "components/SkillsModule/SkillsModule.h"
#include "core/kvGameCenterController/GameCenterController.h"
#include "engine/events/EventCustom.h"
#include "engine/events/EventDispatcher.h"
#include "shop/ShopFixture.h"

namespace {

class BuyOneItemTest : public ShopFixture {
protected:
    static ShopBuyItemUI* popup() { return ShopBuyItemUI::getInstance(); }
    static void press() { popup()->onClickPurchase(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE); }
};

TEST_F(BuyOneItemTest, TheFixedTablesNameTheItemAndItsPrice) {
    const struct {
        int id;
        ItemProp item;
        int price;
    } cases[] = {{20, 1, 250}, {18, 2, 150}, {21, 3, 400}, {19, 4, 300},
                 {9, 6, 250},  {10, 7, 200}, {11, 8, 200}, {3, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(ShopBuyItemUI::shopId2item(c.id), c.item) << c.id;
        EXPECT_EQ(ShopBuyItemUI::item2goldPrice(c.item), c.price) << c.id;
        // The sample catalogue charges what the popup's table says.
        if (c.item) EXPECT_EQ(shop()->getItemInfo(c.id)->price_gold, c.price) << c.id;
    }
}

TEST_F(BuyOneItemTest, ACoinRowIsPaidOnlyWhenTheCoinsCoverIt) {
    const struct {
        const char* what;
        int held;
        int coinsAfter;
        int bombsAfter;
    } cases[] = {
        {"exactly the price", 150, 0, 1},
        {"one coin short: nothing changes", 149, 149, 0},
        {"more than enough", 1000, 850, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        inventory()->wipe();
        holdCoins(c.held);
        shop()->purchase(ShopItemId_Bomb, ShopBuyItemUI::kPlacement);
        EXPECT_EQ(coins(), c.coinsAfter);
        EXPECT_EQ(inventory()->getItemCount(ItemProp_Bomb), c.bombsAfter);
        EXPECT_EQ(shop()->getPurchaseCnt(ShopItemId_Bomb), 0) << "coin purchases are not counted";
    }
}

TEST_F(BuyOneItemTest, ThePressChargesTheRowAndClosesThePopup) {
    holdCoins(150);
    int closed = 0;
    popup()->open(ShopItemId_Bomb, false, [&] { ++closed; });
    frame();
    ASSERT_TRUE(popup()->isOpen());
    press();
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(inventory()->getItemCount(ItemProp_Bomb), 1);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(popup()->getLastBoughtId(), ShopItemId_Bomb);
    step(1.f);
    EXPECT_FALSE(popup()->isOpen()) << "gone when \"out\" ends";
}

TEST_F(BuyOneItemTest, WithTooFewCoinsThePressOpensTheShopAndTheClosingShopBuys) {
    holdCoins(100);
    int closed = 0;
    popup()->open(ShopItemId_Bomb, false, [&] { ++closed; });
    press();
    ASSERT_TRUE(ShopPopupUI::getInstance()->isOpened()) << "the shop opened over the popup";
    EXPECT_EQ(coins(), 100);
    EXPECT_TRUE(popup()->isOpen());

    // Closing the shop without a purchase leaves the popup open.
    ShopPopupUI::getInstance()->close();
    EXPECT_TRUE(popup()->isOpen());
    EXPECT_EQ(closed, 0);

    // A purchase in the shop that brings coins: the closing shop buys the bomb.
    press();
    holdCoins(1100);
    int bought = 1;
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
        ShopModule::kPurchaseSuccessEvent, &bought);
    EXPECT_TRUE(popup()->isWaiting());
    ShopPopupUI::getInstance()->close();
    EXPECT_EQ(coins(), 950);
    EXPECT_EQ(inventory()->getItemCount(ItemProp_Bomb), 1);
    EXPECT_EQ(closed, 1);
}

TEST_F(BuyOneItemTest, APackThatHoldsTheItemIsUsedWithoutACoinCharge) {
    holdCoins(0);
    popup()->open(ShopItemId_Bomb, false, nullptr);
    press();
    inventory()->exchangeItems(0, ItemProp_Bomb, 2);  // what row 8 brought
    int bought = 8;
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
        ShopModule::kPurchaseSuccessEvent, &bought);
    ShopPopupUI::getInstance()->close();
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(inventory()->getItemCount(ItemProp_Bomb), 2);
    step(1.f);
    EXPECT_FALSE(popup()->isOpen());
}

TEST_F(BuyOneItemTest, LeavingTheScreenRemovesOnlyThePopupsOwnListener) {
    int heardByOthers = 0;
    auto* events = engine::Director::getInstance()->getEventDispatcher();
    events->addCustomEventListener(ShopModule::kPurchaseSuccessEvent,
                                   [&](engine::EventCustom*) { ++heardByOthers; });
    popup()->open(ShopItemId_Bomb, false, nullptr);
    popup()->close();
    step(1.f);
    ASSERT_FALSE(popup()->isOpen());
    int id = 3;
    events->dispatchCustomEvent(ShopModule::kPurchaseSuccessEvent, &id);
    EXPECT_EQ(heardByOthers, 1);
    EXPECT_FALSE(popup()->isWaiting()) << "the popup no longer listens";
}

TEST_F(BuyOneItemTest, OutsideALevelTheBoughtItemGoesToTheLevelStartPopup) {
    const struct {
        int id;
        int price;
        int type;
    } cases[] = {{ShopItemId_Bomb, 150, SkillType_Bomb},
                 {ShopItemId_Flash, 250, SkillType_Flash},
                 {ShopItemId_Power1, 250, SkillType_None}};
    std::vector<int> applied;
    for (const auto& c : cases) {
        holdCoins(c.price);
        popup()->open(c.id, false, nullptr);
        press();
        applied.push_back(c.type);
        EXPECT_EQ(coins(), 0) << c.id;
    }
    EXPECT_EQ(MLevelLayer::getAppliedTypes(), applied);
}

TEST_F(BuyOneItemTest, TheItemIsUsedOnlyWhenTheRowsOwnPriceWasCharged) {
    // A catalogue whose bomb costs more than the popup's fixed table says.
    ConfigMgr::getInstance()
        ->getConfig(ShopModule::kCatalogueFile)
        ->loadText(
            "id-int32,name-int32,desc-int32,price-float,items-string,price_gold-int32,ad_anim-int32,ad_gold-"
            "int32,"
            "tag-int32,product_type-int32\n"
            "18,1218,1318,0,2-1,200,0,0,0,0\n");
    ShopModule::resetForTest();
    holdCoins(170);  // above the fixed 150, below the row's 200
    popup()->open(ShopItemId_Bomb, false, nullptr);
    press();
    ASSERT_TRUE(ShopPopupUI::getInstance()->isOpened()) << "the row's price decides: too few coins";
    int bought = 3;  // a purchase in the shop that did not bring enough coins
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
        ShopModule::kPurchaseSuccessEvent, &bought);
    ShopPopupUI::getInstance()->close();
    EXPECT_TRUE(popup()->isOpen()) << "nothing charged, nothing used";
    EXPECT_EQ(coins(), 170);
    EXPECT_TRUE(MLevelLayer::getAppliedTypes().empty());
}

TEST_F(BuyOneItemTest, ARealMoneyRowIsNeverBoughtWithTheCoinButton) {
    java().addMethod("org/utils/lib/NativeUtils", "purchaseProduct");
    holdCoins(1000);
    EXPECT_FALSE(popup()->buyItemWithGold(ShopBuyItemUI::kPlacement, 2));
    EXPECT_TRUE(java().callsTo("purchaseProduct").empty());
    EXPECT_EQ(coins(), 1000);
}

TEST_F(BuyOneItemTest, InALevelTheBoughtBoosterIsUsedOnTheBarAtOnce) {
    // A level past the lessons of the first ones.
    ASSERT_TRUE(GameCenterController::getInstance()->levelStartup(4));
    ASSERT_TRUE(stepUntil([] { return GameCenterController::getInstance()->getTipsStep() >= 21; }, 30.f))
        << "the level is being played";
    holdCoins(150);
    popup()->open(ShopItemId_Bomb, false, nullptr);
    press();
    EXPECT_EQ(coins(), 0);
    EXPECT_TRUE(SkillsModule::getInstance()->isSkillsFired(SkillType_Bomb))
        << "the bar fired the bought bomb";
    EXPECT_TRUE(MLevelLayer::getAppliedTypes().empty());
}

}  // namespace
