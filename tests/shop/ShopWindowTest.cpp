// The shop window and its list: the cards by the day, the weekend and row 0
// bought, the two sizes, the refresh on the purchases that change the list;
// and what the cards show.
#include <gtest/gtest.h>

#include "GameBridge.h"
#include "components/Activity/WeekendBoxShortcut.h"
#include "components/Shop/ShopItemUI_A.h"
#include "components/Shop/ShopItemUI_B.h"
#include "components/Shop/ShopItemUI_E.h"
#include "components/Shop/ShopItemUI_F.h"
#include "components/Shop/ShopPopupUI.h"
#include "components/Shop/ShopUI.h"
#include "engine/2d/Label.h"
#include "engine/base/Clock.h"
#include "engine/events/EventDispatcher.h"
#include "shop/ShopFixture.h"

namespace {

// Local days of the stepped clock (TZ is UTC in the fixture).
constexpr double kMondayTen = 1798452000.0;  // the fixture's clock: Mon 2026-12-28 10:00
// Whole days are added, so the time of day stays at 10:00, well away from the midnights where the
// day would change.
constexpr double kWednesday = kMondayTen + 2 * 86400.0;
constexpr double kSaturday = kMondayTen + 5 * 86400.0;
constexpr double kSunday = kMondayTen + 6 * 86400.0;

// Short names let the code tables below be read in columns. Numbers from 0 up in those tables are
// catalogue rows; these three fill places without one.
constexpr int W = ShopUI::kWeekendCard;
constexpr int S = ShopUI::kSpacer;
constexpr int N = ShopUI::kNoCard;

// Works on the one shared window and on the list inside it. Tests set the clock and the purchases,
// then compare either the card codes, which are worked out without building anything, or the ids
// of the cards really built.
class ShopWindowTest : public ShopFixture {
protected:
    static ShopPopupUI* window() { return ShopPopupUI::getInstance(); }
    static ShopUI* list() { return window()->getList(); }
    static void buyFirstCoins() {
        // Row 0 bought once, as the ledger records it.
        ProtoCommon::PurchaseLedger ledger = inventory()->getPurchaseLedger();
        auto* count = ledger.add_counts();
        count->set_catalogueid(ShopItemId_FirstCoins);
        count->set_count(1);
        inventory()->setPurchaseLedger(ledger);
        ShopModule::resetForTest();
    }
    // The ids of the built cards, top to bottom (the weekend card as -7).
    static std::vector<int> shownCards() {
        std::vector<int> ids;
        // The card's class tells how to read it: two kinds give their catalogue row, and the
        // weekend card is entered under its code. Cards of another class are passed over, so the
        // result can be shorter than the list.
        for (engine::Node* card : list()->getCards()) {
            if (auto* a = dynamic_cast<ShopItemUI_A*>(card)) ids.push_back(a->getShopItemId());
            if (auto* b = dynamic_cast<ShopItemUI_B*>(card)) ids.push_back(b->getShopItemId());
            if (dynamic_cast<ShopItemUI_F*>(card)) ids.push_back(W);
        }
        return ids;
    }
};

TEST_F(ShopWindowTest, TheCardCodesFollowTheDayAndRowZero) {
    // The first place is for the weekend card, the next two for coin cards. On Wednesday they read
    // N, 0, 1; with row 0 bought the coin rows move on to N, 1, 2; on Saturday the weekend card
    // takes over and the second coin card drops out, giving W, 0, N.
    const struct {
        const char* what;
        double day;
        bool firstBought;
        bool weekendBoxBought;
        bool compact;
        std::vector<int> codes;
    } cases[] = {
        {"Wednesday, nothing bought, compact",
         kWednesday,
         false,
         false,
         true,
         {N, 0, 1, 7, 8, S, S, S, S, S, S}},
        {"Wednesday, nothing bought, full",
         kWednesday,
         false,
         false,
         false,
         {N, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, S}},
        {"Wednesday, row 0 bought, compact",
         kWednesday,
         true,
         false,
         true,
         {N, 1, 2, 7, 8, S, S, S, S, S, S}},
        {"Wednesday, row 0 bought, full",
         kWednesday,
         true,
         false,
         false,
         {N, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, S}},
        {"Saturday: the weekend card, no second coin card",
         kSaturday,
         false,
         false,
         true,
         {W, 0, N, 7, 8, S, S, S, S, S, S}},
        {"Sunday, row 0 bought, full",
         kSunday,
         true,
         false,
         false,
         {W, 1, N, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, S}},
        {"Saturday with the weekend box bought",
         kSaturday,
         false,
         true,
         true,
         {N, 0, 1, 7, 8, S, S, S, S, S, S}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The clock is set first, because the purchase mark below is made for the weekend the
        // clock is in.
        engine::Clock::getInstance().setUnixTimeForTest(c.day);
        // The mark lies in the stored settings and would carry over into the next case, so it is
        // deleted when a case does not want it.
        if (c.weekendBoxBought)
            WeekendBoxShortcut::setThisWeekendPurchased();
        else
            engine::UserDefault::getInstance()->deleteValueForKey(WeekendBoxShortcut::kKeyWeekBoxPurchased);
        EXPECT_EQ(ShopUI::cardCodes(ShopUI::isWeekendOfferDay(TimeModule::getLocalTime()), c.firstBought,
                                    c.compact),
                  c.codes);
    }
}

TEST_F(ShopWindowTest, TheWindowListsItsCardsAndSwitchesSize) {
    int closed = 0;
    window()->open([&] { ++closed; });
    ASSERT_TRUE(window()->isOpened());
    EXPECT_EQ(window()->getParent(), home());
    // It is Monday in the fixture, so the codes are N, 0, 1, 7, 8 and spacers; the empty place and
    // the spacers give no id.
    EXPECT_EQ(shownCards(), (std::vector<int>{0, 1, 7, 8}));
    EXPECT_FALSE(list()->getScrollView()->isTouchEnabled()) << "the compact list does not scroll";
    // Row 0 holds only coins: the coin card; row 7 more: the product card.
    EXPECT_NE(dynamic_cast<ShopItemUI_B*>(list()->getCards()[0]), nullptr);
    // Index 2 is row 7 because the empty weekend place builds no card: rows 0 and 1 take the first
    // two.
    EXPECT_NE(dynamic_cast<ShopItemUI_A*>(list()->getCards()[2]), nullptr);

    window()->onClickMoreOrLess(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_FALSE(list()->isCompact());
    EXPECT_EQ(shownCards(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_TRUE(list()->getScrollView()->isTouchEnabled());
    EXPECT_EQ(window()->getCcbVarByName<engine::Label>("btn_show_lb")->getString(), "Show less");
    EXPECT_FALSE(window()->getCcbVarByName<engine::Node>("btn_show")->isVisible());
    window()->onClickMoreOrLess(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(window()->getCcbVarByName<engine::Label>("btn_show_lb")->getString(), "Show more");
    // Going back to the compact size must also move the view. The smallest container offset is the
    // one that brings the upper end of the list into sight.
    EXPECT_EQ(list()->getScrollView()->getContentOffset(), list()->getScrollView()->minContainerOffset())
        << "the top of the list shows";

    // The window leaves its parent within this call, with no step() in between, and the callback
    // given to open() runs once.
    window()->onCloseClick(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_FALSE(window()->isOpened());
    EXPECT_EQ(window()->getParent(), nullptr);
    EXPECT_EQ(closed, 1);
}

TEST_F(ShopWindowTest, BuyingRowZeroOrTheWeekendBoxRebuildsTheListAtOnce) {
    engine::Clock::getInstance().setUnixTimeForTest(kSaturday);
    // The shared fixture registers no store. Without this method the orders below would fail at
    // once and the list would not change.
    java().addMethod("org/utils/lib/NativeUtils", "purchaseProduct");
    window()->open(nullptr);
    // Makes sure the list is built for the Saturday set above before it is compared.
    list()->refresh();
    ASSERT_EQ(shownCards(), (std::vector<int>{W, 0, 7, 8}));
    // Answers the order as paid and runs the frame that handles it. Orders are numbered from 1 in
    // the order of the purchases below. The test does not call refresh() again, so later changes
    // must come from the purchases themselves.
    auto answer = [](const char* order) {
        platform::NativeCallbacks::dispatch(kPurchaseResultNative, {platform::JavaValue(std::string(order)),
                                                                    platform::JavaValue(int32_t{0})});
        frame();
    };
    shop()->purchase(ShopItemId_WeekendBox, 0);
    answer("1");
    EXPECT_EQ(shownCards(), (std::vector<int>{0, 1, 7, 8}))
        << "the weekend card is gone until next weekend, the second coin card back";
    shop()->purchase(7, 0);
    answer("2");
    EXPECT_EQ(shownCards(), (std::vector<int>{0, 1, 7, 8})) << "other rows change nothing";
    // The weekend box is already bought, so the Saturday now lists like a weekday: with row 0 gone
    // too, the coin cards are rows 1 and 2.
    shop()->purchase(ShopItemId_FirstCoins, 0);
    answer("3");
    EXPECT_EQ(shownCards(), (std::vector<int>{1, 2, 7, 8}));
}

TEST_F(ShopWindowTest, TheProductCardShowsItsRow) {
    const struct {
        int id;
        bool goldTitle;
        const char* price;
        std::vector<std::string> slots;  // rainbow, flash, bomb, rock
        const char* coins;
        const char* badge;  // shown, or none
    } cases[] = {
        {4, false, "$ 19.99", {"x3", "x3", "x3", "x3"}, "13000", "icon_for_popular"},
        {8, false, "$ 0.99", {"x0", "x0", "x2", "x2"}, "0", "icon_for_sale"},
        {7, false, "$ 2.99", {"x0", "x1", "x1", "x0"}, "1500", nullptr},
        {0, true, "$ 0.99", {"x0", "x0", "x0", "x0"}, "1000", "icon_for_best"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // The card is built alone, outside the window, and filled by setShopItemId(). That also
        // lets row 0 be tried on this card, although the list gives that row the coin card.
        auto* card = dynamic_cast<ShopItemUI_A*>(QCoreLayer::Layer(ShopItemUI_A::kFileName));
        ASSERT_NE(card, nullptr);
        card->setShopItemId(c.id);
        EXPECT_EQ(card->getCcbVarByName<engine::Node>("lbl_title_gold")->isVisible(), c.goldTitle);
        EXPECT_EQ(card->getCcbVarByName<engine::Node>("share_ui_bigban_1")->isVisible(), c.goldTitle);
        EXPECT_EQ(card->getCcbVarByName<engine::Label>("lbl_price")->getString(), c.price);
        // Slots count from 0 in the order of the table. A booster the pack lacks is still written,
        // as x0, and a pack without coins shows 0.
        for (int slot = 0; slot < 4; ++slot)
            EXPECT_EQ(card->getCcbVarByName<engine::Label>("lbl_cnt_" + std::to_string(slot))->getString(),
                      c.slots[slot]);
        EXPECT_EQ(card->getCcbVarByName<engine::Label>("lbl_gold_coins")->getString(), c.coins);
        // At most one badge may be visible. The null check stands first because comparing a string
        // with a null pointer is undefined; for row 7 it makes each badge expected hidden, and the
        // tag with them.
        for (const char* badge : {"icon_for_sale", "icon_for_popular", "icon_for_best"})
            EXPECT_EQ(card->getCcbVarByName<engine::Node>(badge)->isVisible(),
                      c.badge && std::string(badge) == c.badge)
                << badge;
        EXPECT_EQ(card->getCcbVarByName<engine::Node>("specific_tag")->isVisible(), c.badge != nullptr);
    }
}

TEST_F(ShopWindowTest, TheVideoAndWeekendCardsCountDown) {
    auto* video = dynamic_cast<ShopItemUI_E*>(QCoreLayer::Layer(ShopItemUI_E::kFileName));
    ASSERT_NE(video, nullptr);
    const int64_t now = TimeModule::getInstance()->getServerTime();
    // Moves the last showing back so that 3 h 4 min 5 s, or 11045 s, of the waiting time are left.
    // It is set before the card joins the scene, and each part is shown with two digits.
    shop()->setShopAdPreviousShownTime(now - ShopModule::kShopAdCD + (3 * 3600 + 4 * 60 + 5));
    home()->addChild(video);
    EXPECT_EQ(video->getCcbVarByName<engine::Label>("lbl_hour")->getString(), "03");
    EXPECT_EQ(video->getCcbVarByName<engine::Label>("lbl_min")->getString(), "04");
    EXPECT_EQ(video->getCcbVarByName<engine::Label>("lb_second")->getString(), "05");
    // The animation depends on both the old and the new status. Going to the cooldown plays "cd"
    // from the ready state but nothing from loading, and a change without an animation gives an
    // empty text, not null.
    const struct {
        ShopItemUI_E::AdsStatus from, to;
        const char* timeline;
    } changes[] = {{ShopItemUI_E::AdsStatus_CoolDown, ShopItemUI_E::AdsStatus_CoolDown, "cd"},
                   {ShopItemUI_E::AdsStatus_CoolDown, ShopItemUI_E::AdsStatus_Ready, "cd_to_ads"},
                   {ShopItemUI_E::AdsStatus_Loading, ShopItemUI_E::AdsStatus_Ready, "loading_to_ads"},
                   {ShopItemUI_E::AdsStatus_Ready, ShopItemUI_E::AdsStatus_CoolDown, "cd"},
                   {ShopItemUI_E::AdsStatus_Ready, ShopItemUI_E::AdsStatus_Loading, ""},
                   {ShopItemUI_E::AdsStatus_Loading, ShopItemUI_E::AdsStatus_CoolDown, ""}};
    for (const auto& c : changes) EXPECT_STREQ(ShopItemUI_E::statusTimeline(c.from, c.to), c.timeline);

    // The current day counts as a whole one: Saturday at 10:00 still shows two days, and Sunday
    // one, in the singular.
    const struct {
        double day;
        const char* text;
    } days[] = {{kSaturday, "2 Days"}, {kSunday, "1 Day"}};
    for (const auto& d : days) {
        engine::Clock::getInstance().setUnixTimeForTest(d.day);
        auto* card = dynamic_cast<ShopItemUI_F*>(QCoreLayer::Layer(ShopItemUI_F::kFileName));
        ASSERT_NE(card, nullptr);
        home()->addChild(card);
        // One frame runs after the card joins the scene and before its countdown text is read.
        frame();
        EXPECT_EQ(card->getCcbVarByName<engine::Label>("lbl_cd")->getString(), d.text);
        EXPECT_EQ(card->getShopItemId(), ShopItemId_WeekendBox);
    }
}

}  // namespace
