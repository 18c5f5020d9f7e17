// What a purchase brought: the purchased-items display filling its item nodes
// and closing with the pack's coins, the item icon's count text, the purchase
// message's styles, and the not-enough-coins notice.
#include <gtest/gtest.h>

#include "components/GameUI/NotEnoughGoldCoinsUI.h"
#include "components/Shop/AddGoldUI.h"
#include "components/Shop/ShopBuyDisplay.h"
#include "components/Shop/ShopBuyWarning.h"
#include "components/Shop/ShopItems.h"
#include "engine/2d/Label.h"
#include "engine/events/EventCustom.h"
#include "engine/events/EventDispatcher.h"
#include "shop/ShopFixture.h"

namespace {

// Opens the shop's after-purchase panels on the launched home scene and closes them by hand. A
// catalogue row goes into the display, the clock moves with step(), and a handler or close()
// starts the closing animation. The name of that animation carries the number of items entered so
// far, so stepping before or after the close changes the result. The message and the notice get
// their button handlers called directly, with no touch events.
class PurchasedItemsTest : public ShopFixture {};

TEST_F(PurchasedItemsTest, TheDisplayFillsOneNodePerItemAndFliesThePacksCoinsOnClose) {
    ShopBuyDisplay* display = ShopBuyDisplay::getInstance();
    ASSERT_NE(display, nullptr);
    std::vector<int> closed;
    // The event hands over a pointer to the catalogue id, so the listener copies the number out
    // while the event is being delivered.
    engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        ShopBuyDisplay::kClosedEvent, [&](engine::EventCustom* event) {
            closed.push_back(*static_cast<const int*>(event->getUserData()));
        });
    display->display(3);  // 6000 coins, 2 flashes, 2 bombs
    ASSERT_NE(display->getParent(), nullptr);
    auto count = [display](int n) {
        auto* item = display->getCcbVarByName<QCoreLayer>("item" + std::to_string(n));
        return item->getCcbVarByName<engine::Label>("lbl_cnt")->getString();
    };
    EXPECT_EQ(count(1), "2") << "the flashes (item 1) first";
    EXPECT_EQ(count(2), "2");
    EXPECT_EQ(display->getCoins(), 6000);
    // Two seconds are enough for both boosters to enter; closing earlier would pick another
    // closing animation than the out_2 expected below. The 6000 coins do not count as a shown
    // item.
    step(2.f);
    EXPECT_EQ(display->getShownCount(), 2) << "both items entered one by one";

    display->onButtonClick(display->getCcbVarByName<engine::Node>("okBtn"),
                           engine::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(closed, std::vector<int>{3});
    EXPECT_EQ(display->getRunningSequenceName(), "out_2");
    ASSERT_TRUE(stepUntil([display] { return !display->getParent(); }, 5.f));
}

TEST_F(PurchasedItemsTest, APressBeforeEveryItemEnteredPlaysTheSmallerOut) {
    ShopBuyDisplay* display = ShopBuyDisplay::getInstance();
    display->display(4);  // four boosters and coins
    // No step() comes before this close, so none of the four boosters has entered and the
    // animation is out_0.
    display->close();
    EXPECT_EQ(display->getShownCount(), 0);
    EXPECT_EQ(display->getRunningSequenceName(), "out_0");
}

TEST_F(PurchasedItemsTest, TheItemIconWritesCountsAndDurations) {
    // Item 10 is written as a duration in seconds, other items as a count. 5400 s gives 1h30min,
    // 3600 s drops the empty minutes part, and 59 s is cut down to 0min, not rounded up.
    const struct {
        ItemProp item;
        int value;
        const char* text;
    } cases[] = {
        {10, 5400, "1h30min"}, {10, 3600, "1h"}, {10, 1800, "30min"}, {2, 3, "x3"}, {10, 59, "0min"}};
    for (const auto& c : cases) EXPECT_EQ(ShopItems::countText(c.item, c.value), c.text) << c.value;
}

TEST_F(PurchasedItemsTest, TheMessageShowsItsStylesPanelAndRunsItsCallbackOnce) {
    int closed = 0;
    ShopBuyWarning* rank = ShopBuyWarning::popup(ShopBuyWarnStyle_StarRank, false, [&] { ++closed; });
    ASSERT_NE(rank, nullptr);
    rank->setTitle("Rank 3");
    EXPECT_EQ(rank->getCcbVarByName<engine::Label>("star_rank_title")->getString(), "Rank 3");
    EXPECT_EQ(rank->getCcbVarByName<engine::Label>("purchase_succeed_title")->getString(), "");
    EXPECT_TRUE(rank->getCcbVarByName<engine::Node>("star_rank")->isVisible());
    EXPECT_FALSE(rank->getCcbVarByName<engine::Node>("purchase_succeed")->isVisible());
    rank->onCloseClick(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    // The second press arrives while the message is already closing and must not run the callback
    // again.
    rank->onCloseClick(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(rank->getRunningSequenceName(), "out");

    ShopBuyWarning* red = ShopBuyWarning::popup(ShopBuyWarnStyle_PurchaseSucceed, true, nullptr);
    EXPECT_TRUE(red->getCcbVarByName<engine::Node>("style_red")->isVisible());
    EXPECT_FALSE(red->getCcbVarByName<engine::Node>("style_purple")->isVisible());
    ShopBuyWarning* plain = ShopBuyWarning::popup(ShopBuyWarnStyle_PurchaseSucceed, false, nullptr);
    EXPECT_FALSE(plain->getCcbVarByName<engine::Node>("style_red")->isVisible());
    EXPECT_TRUE(plain->getCcbVarByName<engine::Node>("style_purple")->isVisible());
}

TEST_F(PurchasedItemsTest, TheNoticeSwallowsTouchesAndGoesOnceItsOutHasPlayed) {
    NotEnoughGoldCoinsUI* notice = NotEnoughGoldCoinsUI::loadFromCCBI();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->getParent(), nullptr);
    home()->addChild(notice, 10003);
    // Leaving the parent drops the parent's reference, so without this one the getParent() check
    // at the end could touch a freed object. The release() below balances it.
    notice->retain();  // to ask it after it left
    EXPECT_EQ(notice->getCcbVarByName<engine::Label>("lbl_title")->getString(), "Not enough coins!");
    notice->onCloseUI(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    const float out = notice->getAnimTime("out");
    step(out / 2.f);
    // Pressed halfway through the animation. If this press started it again, about half would
    // still be left to play at the last check and the notice would still have a parent.
    notice->onCloseUI(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);  // a second press
    step(out / 2.f + 0.05f);
    EXPECT_EQ(notice->getParent(), nullptr) << "gone when \"out\" has passed since the first press";
    notice->release();
}

}  // namespace
