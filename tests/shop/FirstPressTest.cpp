// One order per press: every buy button acts on its first press; a second
// press while the order is with the store, or after it was paid, buys nothing,
// while a press after a cancel buys again. The best offer sells its row only
// as a real-money product.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "GameBridge.h"
#include "ccb/QCoreBtnScale.h"
#include "components/Activity/FirstChargeTipsUI.h"
#include "components/Activity/Lt_BestOffer.h"
#include "components/Shop/ShopBundleTips.h"
#include "components/Shop/ShopBundleTipsUI.h"
#include "components/Shop/ShopBuyItemUI.h"
#include "components/Shop/ShopItemUI_A.h"
#include "components/Shop/ShopItemUI_B.h"
#include "components/Shop/ShopPopupUI.h"
#include "engine/base/UserDefault.h"
#include "platform/HostStore.h"
#include "platform/NativeCallbacks.h"
#include "shop/ShopFixture.h"

namespace {

// Release inside the button, the event with which the presses in these tests are made.
constexpr auto kTap = engine::Control::EventType::TOUCH_UP_INSIDE;

// Holds a screen for the test's while.
template <class T>
std::shared_ptr<T> kept(T* screen) {
    // The shared_ptr owns one engine reference and gives it back with release() instead of
    // deleting, so the engine's count still decides when the screen dies. The cards below are
    // never added to a scene, so this reference is what keeps them usable across frames.
    screen->retain();
    return std::shared_ptr<T>(screen, [](T* s) { s->release(); });
}

class FirstPressTest : public ShopFixture {
protected:
    // Counts the recorded calls since the last clearCalls(), so a test that compares totals over
    // several cases has to clear them first.
    static size_t ordersSent() { return java().callsTo("purchaseProduct").size(); }
    // Goes through the click callback of the button named in the layout, so the wiring from button
    // to screen is tested along with the handler.
    static void pressButton(QCoreLayer* screen, const char* name) {
        screen->getCcbVarByName<QCoreBtnScale>(name)->getQCoreButton()->clickCallBack(nullptr, kTap);
    }
};

// Each case walks one button through two presses at once, a cancel, a second order, a third that
// is paid, and two presses after the payment. The running total of orders is 1, 2, 3, and then 3
// for a popup or 4 for a card.
TEST_F(FirstPressTest, EveryRealMoneyBuyButtonSendsOneOrderPerPress) {
    const struct {
        const char* what;
        int row;
        bool closesOnPayment;  // a popup; a card stays and sells again
        // Opens the screen and answers a function that presses its buy button.
        std::function<std::function<void()>()> open;
    } cases[] = {
        {"a shop card", 7, false,
         [] {
             std::shared_ptr<ShopItemUI_A> card =
                 kept(dynamic_cast<ShopItemUI_A*>(QCoreLayer::Layer(ShopItemUI_A::kFileName)));
             card->setShopItemId(7);
             return std::function<void()>([card] { card->onClickPurchase(nullptr, kTap); });
         }},
        {"a coin-pack card", 1, false,
         [] {
             std::shared_ptr<ShopItemUI_B> card =
                 kept(dynamic_cast<ShopItemUI_B*>(QCoreLayer::Layer(ShopItemUI_B::kFileName)));
             card->setShopItemId(1);
             return std::function<void()>([card] { card->onClickPurchase(nullptr, kTap); });
         }},
        {"a bundle offer", 15, true,
         [] {
             ShopBundleTips* tips = ShopBundleTips::create(BundleType_SpecialOffer);
             tips->popup(nullptr);
             // A paid popup may be destroyed before the last presses. The weak reference then
             // gives null and the press does nothing, which leaves the count at 3 as expected.
             engine::WeakRef<ShopBundleTips> held(tips);
             return std::function<void()>([held] {
                 if (ShopBundleTips* t = held.get()) t->onClickPurchase(nullptr, kTap);
             });
         }},
        {"the bundle grid popup", 12, true,
         [] {
             engine::WeakRef<ShopBundleTipsUI> held(ShopBundleTipsUI::popup(12, nullptr));
             return std::function<void()>([held] {
                 if (ShopBundleTipsUI* grid = held.get()) grid->onPurchaseClick(nullptr, kTap);
             });
         }},
        {"the first-purchase popup", 0, true,
         [] {
             engine::WeakRef<FirstChargeTipsUI> held(FirstChargeTipsUI::popup(nullptr));
             return std::function<void()>([held] {
                 if (FirstChargeTipsUI* popup = held.get()) pressButton(popup, "btn_purchase");
             });
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new store for each case, so the paid outcome set near the end of one case does not
        // reach the next.
        platform::HostStore store;
        store.setOutcome(platform::HostStore::kCancelled);
        java().clearCalls();
        const std::function<void()> press = c.open();
        press();
        // No frame runs between the two presses, so the store has not answered the first one yet.
        press();
        EXPECT_EQ(ordersSent(), 1u) << "the second press waits for the store";
        frame();  // the store's cancel
        press();
        EXPECT_EQ(ordersSent(), 2u) << "a press after a cancel buys again";
        // The second order was sent while the store still cancelled and keeps that answer,
        // although the outcome changes before the frame that delivers it. The purchase count of 1
        // below shows that only the third order was paid.
        store.setOutcome(platform::HostStore::kPaid);
        frame();
        press();
        EXPECT_EQ(ordersSent(), 3u);
        frame();  // paid and granted
        // The cases share one shop but each uses a row of its own, so the count starts from 0 in
        // each.
        EXPECT_EQ(shop()->getPurchaseCnt(c.row), 1);
        press();
        press();
        if (c.closesOnPayment)
            EXPECT_EQ(ordersSent(), 3u) << "nothing after the payment: the popup is on its way out";
        else
            EXPECT_EQ(ordersSent(), 4u) << "a card sells again once the store answered";
        // Delivers the answer to a card's fourth order while the store still exists; the step then
        // gives a closing popup time to go before the next case.
        frame();
        step(1.f);
    }
}

TEST_F(FirstPressTest, TheBuyOneItemPopupChargesItsFirstPressOnly) {
    // Enough for two bombs at 150 each, so a second charge would show as 0 coins and could not be
    // hidden by a lack of money.
    holdCoins(300);
    ShopBuyItemUI* popup = ShopBuyItemUI::getInstance();
    popup->open(ShopItemId_Bomb, false, nullptr);
    popup->onClickPurchase(nullptr, kTap);
    popup->onClickPurchase(nullptr, kTap);
    EXPECT_EQ(coins(), 150) << "one bomb charged";
    EXPECT_EQ(inventory()->getItemCount(ItemProp_Bomb), 1);
    step(1.f);

    // A press that opened the shop holds the button until the shop closes.
    holdCoins(100);
    // With 100 coins the bomb at 150 is too dear, and the press opens the shop instead of buying.
    popup->open(ShopItemId_Bomb, false, nullptr);
    popup->onClickPurchase(nullptr, kTap);
    ASSERT_TRUE(ShopPopupUI::getInstance()->isOpened());
    // Now the bomb is affordable, so only the held button can stop the next press.
    holdCoins(400);
    popup->onClickPurchase(nullptr, kTap);
    EXPECT_EQ(coins(), 400) << "the press under the shop buys nothing";
    ShopPopupUI::getInstance()->close();
    // No frame passes after close(): the button is free as soon as the shop closes. 400 - 150
    // leaves 250.
    popup->onClickPurchase(nullptr, kTap);
    EXPECT_EQ(coins(), 250) << "after the shop closed the button buys again";
}

TEST_F(FirstPressTest, TheBestOfferSellsItsRowOnlyForRealMoney) {
    // Row 21 of the sample catalogue is the rock sold for 400 coins.
    platform::HostStore store;
    // More than the 400 the row costs, so unchanged coins mean a refusal and not a shortage.
    holdCoins(1000);
    Lt_BestOffer* offer = Lt_BestOffer::getInstance();
    ASSERT_NE(offer, nullptr);
    offer->open(nullptr);
    pressButton(offer, "btn_purchase");
    EXPECT_EQ(coins(), 1000) << "no coins taken for the pack";
    EXPECT_EQ(inventory()->getItemCount(ItemProp_Rock), 0);
    EXPECT_EQ(ordersSent(), 0u) << "a coin row is no product of the store";
}

TEST_F(FirstPressTest, WithoutASavedOrderNoButtonAsksTheStore) {
    platform::HostStore store;
    const std::string path = writablePath(ItemModule::kSaveFileName);
    std::remove(path.c_str());
    // A directory under the save file's name makes the save fail. Any file there has to be removed
    // first, or the directory could not be created.
    ASSERT_TRUE(engine::FileUtils::getInstance()->createDirectory(path));
    ShopBundleTips* tips = ShopBundleTips::create(BundleType_SpecialOffer);
    ASSERT_TRUE(tips && tips->popup(nullptr));
    tips->onClickPurchase(nullptr, kTap);
    EXPECT_EQ(ordersSent(), 0u);
    // The name is free again, so the order can be saved and the same popup may ask the store.
    engine::FileUtils::getInstance()->removeDirectory(path + "/");
    tips->onClickPurchase(nullptr, kTap);
    EXPECT_EQ(ordersSent(), 1u) << "the failed press did not hold the button";
}

}  // namespace
