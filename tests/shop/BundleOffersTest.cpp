// The bundle offers: when each is due (the module's stored memory, across a
// restart), what the popups show, their countdowns on the device clock, and
// closing on the shop's events; the bundle grid popup.
#include <gtest/gtest.h>

#include "TimeModule.h"
#include "components/Shop/ShopBundleTips.h"
#include "components/Shop/ShopBundleTipsModule.h"
#include "components/Shop/ShopBundleTipsUI.h"
#include "components/Statistics/GTUserCustomIntDicMgr.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/2d/Label.h"
#include "engine/base/UserDefault.h"
#include "engine/events/EventDispatcher.h"
#include "GameBridge.h"
#include "components/Shop/ShopBuyDisplay.h"
#include "components/Shop/ShopBuyWarning.h"
#include "platform/NativeCallbacks.h"
#include "shop/ShopFixture.h"

namespace {

constexpr int kHardLevel = 1;  // sample level 2 is hard, level 1 is not
constexpr int kEasyLevel = 0;

class BundleOffersTest : public ShopFixture {
protected:
    static ShopBundleTipsModule* offers() { return ShopBundleTipsModule::getInstance(); }
    static engine::UserDefault* store() { return engine::UserDefault::getInstance(); }
    // The module as the next launch makes it.
    static ShopBundleTipsModule* relaunched() {
        ShopBundleTipsModule::resetForTest();
        return offers();
    }
    static std::string text(QCoreLayer* screen, const std::string& name) {
        auto* label = screen ? screen->getCcbVarByName<engine::Label>(name) : nullptr;
        return label ? label->getString() : "<none>";
    }
    static std::string clock(QCoreLayer* screen) {
        return text(screen, "lbhour") + ":" + text(screen, "lbMinute") + ":" + text(screen, "lbSecond");
    }
    static void dispatch(const char* event, void* data = nullptr) {
        engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(event, data);
    }
    static void setNow(double unix) { engine::Clock::getInstance().setUnixTimeForTest(unix); }
};

TEST_F(BundleOffersTest, StarterBundleOnlyAtLevel19UntilOfferedOrBought) {
    const struct {
        int last;
        bool due;
    } levels[] = {{18, false}, {19, true}, {20, false}};
    for (const auto& l : levels) {
        MPlayerData::resetForTest();
        MPlayerData::getInstance()->unLockLevel(l.last, 0);
        EXPECT_EQ(offers()->willFirstBundleTipsPopup(), l.due) << "last level " << l.last;
    }
    MPlayerData::resetForTest();
    MPlayerData::getInstance()->unLockLevel(19, 0);
    offers()->setFirstBundleTipsPoped(true);
    EXPECT_FALSE(relaunched()->willFirstBundleTipsPopup()) << "offered once, remembered";
    store()->deleteValueForKey(ShopBundleTipsModule::kKeyFirstBundle);
    ASSERT_TRUE(offers()->willFirstBundleTipsPopup());
    boughtOnce(ShopItemId_FirstCoins);
    EXPECT_FALSE(offers()->willFirstBundleTipsPopup()) << "row 0 bought";
}

TEST_F(BundleOffersTest, HardLevelSetIsStoredInOrderAndOnlyChangesWrite) {
    EXPECT_TRUE(offers()->isDiffcultLevelTipsPoped(kEasyLevel)) << "not hard";
    offers()->setDiffcultLevelTipsPoped(kEasyLevel, true);
    EXPECT_EQ(store()->getStringForKey(ShopBundleTipsModule::kKeyHardLevels, "<unset>"), "<unset>");
    EXPECT_FALSE(offers()->isDiffcultLevelTipsPoped(kHardLevel));
    offers()->setDiffcultLevelTipsPoped(kHardLevel, true);
    EXPECT_TRUE(offers()->isDiffcultLevelTipsPoped(kHardLevel));
    EXPECT_EQ(store()->getStringForKey(ShopBundleTipsModule::kKeyHardLevels, ""), "1");
    EXPECT_TRUE(relaunched()->isDiffcultLevelTipsPoped(kHardLevel)) << "across a restart";

    store()->setStringForKey(ShopBundleTipsModule::kKeyHardLevels, "12;7;12");
    EXPECT_EQ(relaunched()->getHardLevelSet(), (std::set<int>{7, 12}));
    offers()->setDiffcultLevelTipsPoped(7, true);  // already there: nothing written
    EXPECT_EQ(store()->getStringForKey(ShopBundleTipsModule::kKeyHardLevels, ""), "12;7;12");
    offers()->setDiffcultLevelTipsPoped(kHardLevel, false);  // absent: nothing written
    EXPECT_EQ(store()->getStringForKey(ShopBundleTipsModule::kKeyHardLevels, ""), "12;7;12");
    offers()->setDiffcultLevelTipsPoped(kHardLevel, true);
    EXPECT_EQ(store()->getStringForKey(ShopBundleTipsModule::kKeyHardLevels, ""), "1;7;12");
}

TEST_F(BundleOffersTest, DontMissWaitsADayOnTheDeviceClock) {
    const double t = kMonday;
    setNow(t);  // the launch (through level 1) took some seconds of the stepped clock
    EXPECT_TRUE(offers()->whetherToPopupDontMiss()) << "never shown";
    offers()->setDontMissTipsPoped(true);
    const struct {
        double at;
        bool due;
    } times[] = {{t + 86399, false}, {t + 86400, true}, {t + 90000, true}};
    for (const auto& c : times) {
        setNow(c.at);
        EXPECT_EQ(relaunched()->whetherToPopupDontMiss(), c.due) << c.at - t;
    }
    inventory()->exchangeItems(0, ShopModule::kPriceItem, 99);
    EXPECT_FALSE(offers()->whetherToPopupDontMiss()) << "a real-money purchase was booked";
}

TEST_F(BundleOffersTest, PopupShowsItsRowsContents) {
    const struct {
        BundleType type;
        std::vector<std::string> counts;  // flash, bomb, rock, rainbow, coins
    } cases[] = {
        {BundleType_Starter, {"x0", "x0", "x0", "x0", "x1000"}},
        {BundleType_SpecialOffer, {"x0", "x0", "x0", "x2", "x2000"}},
        {BundleType_Level50, {"x2", "x2", "x2", "x2", "x4000"}},
        {BundleType_Weekend, {"x2", "x0", "x2", "x2", "x3000"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ShopBundleTips::fileOf(c.type));
        ShopBundleTips* tips = ShopBundleTips::create(c.type);
        ASSERT_NE(tips, nullptr);
        ASSERT_TRUE(tips->popup(nullptr));
        QCoreLayer* layer = tips->getOfferLayer();
        for (int i = 0; i < 4; ++i) EXPECT_EQ(text(layer, "lbl_cnt_" + std::to_string(i)), c.counts[i]);
        EXPECT_EQ(text(layer, "lbl_gold_coins"), c.counts[4]);
        EXPECT_EQ(layer->getCcbVarByName<QCoreLayer>("item_2")->getRunningSequenceName(), "item_3");
        if (c.type == BundleType_SpecialOffer)
            EXPECT_EQ(layer->getCcbVarByName<QCoreLayer>("gold_btn")->getRunningSequenceName(), "2");
        tips->removeFromParent();
    }
    ShopBundleTips* dontMiss = ShopBundleTips::create(BundleType_DontMiss);
    ASSERT_TRUE(dontMiss && dontMiss->popup(nullptr));
    EXPECT_EQ(text(dontMiss->getOfferLayer(), "lbl_cnt_0"), "<none>") << "its file carries its content";
}

TEST_F(BundleOffersTest, TimedOffersCountDownOnceASecond) {
    setNow(kMonday);
    store()->setIntegerForKey(ShopBundleTips::kLevel50Key, static_cast<int>(kMonday) - 100);
    ShopBundleTips* level50 = ShopBundleTips::create(BundleType_Level50);
    ASSERT_TRUE(level50 && level50->popup(nullptr));
    frame();
    EXPECT_EQ(clock(level50->getOfferLayer()), "02:58:20") << "the first frame refreshes";
    step(1.05f);
    EXPECT_EQ(clock(level50->getOfferLayer()), "02:58:19");
    level50->removeFromParent();

    const struct {
        BundleType type;
        int start;  // the stored start, for the level boxes
        const char* shown;
    } cases[] = {
        {BundleType_Level100, 0, "00:00:00"},   // not started
        {BundleType_Level100, -1, "00:00:00"},  // ended
        {BundleType_Weekend, 0, "158:00:00"},   // Monday 10:00 to the next Monday
    };
    for (const auto& c : cases) {
        store()->setIntegerForKey(ShopBundleTips::kLevel100Key, c.start);
        ShopBundleTips* tips = ShopBundleTips::create(c.type);
        ASSERT_TRUE(tips && tips->popup(nullptr));
        step(1.f);
        setNow(kMonday);
        step(1.f);
        EXPECT_EQ(clock(tips->getOfferLayer()), c.shown);
        tips->removeFromParent();
    }
}

TEST_F(BundleOffersTest, TheShopsEventsCloseTheOfferOnce) {
    const struct {
        const char* what;
        const char* event;
        int id;
        bool closes;
    } cases[] = {
        {"its row's purchased items shown", ShopBundleTips::kBuyDisplayClosedEvent, 22, true},
        {"another row's", ShopBundleTips::kBuyDisplayClosedEvent, 23, false},
        {"a coin purchase's fly-in", ShopBundleTips::kPurchasedGoldEndEvent, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        store()->setIntegerForKey(ShopBundleTips::kLevel50Key, static_cast<int>(kMonday));
        ShopBundleTips* tips = ShopBundleTips::create(BundleType_Level50);
        int closed = 0;
        ASSERT_TRUE(tips && tips->popup([&] { ++closed; }));
        tips->onClickPurchase(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
        EXPECT_TRUE(tips->isClickPurchase());
        int id = c.id;
        engine::WeakRef<ShopBundleTips> ref(tips);
        dispatch(c.event, &id);
        EXPECT_EQ(closed, c.closes ? 1 : 0);
        step(0.5f);
        EXPECT_EQ(ref.get() == nullptr || ref.get()->getParent() == nullptr, c.closes) << "gone after \"out\"";
        if (ShopBundleTips* left = ref.get()) {
            left->close();
            left->close();
            EXPECT_EQ(closed, 1) << "the callback runs once";
            EXPECT_TRUE(left->isClickPurchase());
        }
        step(0.5f);
    }
}

TEST_F(BundleOffersTest, GridPopupFilesSlotsAndHours) {
    EXPECT_EQ(ShopBundleTipsUI::fileOf(12), "ac_gift_2");
    EXPECT_EQ(ShopBundleTipsUI::slotTimelineOf(12), "gift2");
    EXPECT_EQ(ShopBundleTipsUI::fileOf(0), "ac_gift_1");
    EXPECT_EQ(ShopBundleTipsUI::slotTimelineOf(0), "gift1");
    EXPECT_EQ(ShopBundleTipsUI::hoursText(7200), "2h");
    EXPECT_EQ(ShopBundleTipsUI::hoursText(36000), "10h");
    EXPECT_EQ(ShopBundleTipsUI::hoursText(5400), "1.5h");

    int closed = 0;
    ShopBundleTipsUI* grid = ShopBundleTipsUI::popup(12, [&] { ++closed; });
    ASSERT_NE(grid, nullptr);
    EXPECT_NE(grid->getParent(), nullptr);
    engine::WeakRef<ShopBundleTipsUI> held(grid);
    // Row 12: 20000 coins, 4 of each booster, 3600 s of item 10.
    const char* expected[] = {"x4", "x4", "x4", "x4", "x0", "x0", "x0", "1h"};
    for (int s = 0; s < 8; ++s) EXPECT_EQ(text(grid, "lbl_cnt_" + std::to_string(s)), expected[s]) << s;
    EXPECT_EQ(text(grid, "lbl_gold_coins"), "x20000");
    EXPECT_EQ(text(grid, "lbl_price"), "$ 29.99");
    auto* slot = grid->getCcbVarByName<QCoreLayer>("item_0");
    EXPECT_EQ(slot->getRunningSequenceName(), "gift2");
    EXPECT_EQ(slot->getCcbVarByName<QCoreLayer>("icon_protal")->getRunningSequenceName(), "item_2");

    ShopBundleTipsUI* first = ShopBundleTipsUI::popup(0, nullptr);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(text(first, "lbl_cnt_7"), "-") << "row 0 grants no item 10: slot 7 as the file has it";
    first->removeFromParent();

    // A purchase success closes it, once, and only its own listener goes.
    int others = 0;
    auto* events = engine::Director::getInstance()->getEventDispatcher();
    events->addCustomEventListener(ShopModule::kPurchaseSuccessEvent, [&](engine::EventCustom*) { ++others; });
    int row = 12;
    dispatch(ShopModule::kPurchaseSuccessEvent, &row);
    EXPECT_EQ(closed, 1);
    grid->close();
    EXPECT_EQ(closed, 1);
    step(0.5f);
    EXPECT_TRUE(held.get() == nullptr || held.get()->getParent() == nullptr);
    dispatch(ShopModule::kPurchaseSuccessEvent, &row);
    EXPECT_EQ(others, 2) << "another listener of the event stays";
    ShopBundleTipsUI* another = ShopBundleTipsUI::popup(3, nullptr);
    ASSERT_NE(another, nullptr);
    another->onPurchaseClick(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(GTUserCustomIntDicMgr::getInstance()->getPurchaseStartOnShopTips(), 1);
}

}  // namespace

namespace {

// The whole road: the offer's buy button, the store's answer, the success
// message, what the pack brought, and the offer closing on its own row.
TEST_F(BundleOffersTest, APaidPurchaseClosesItsOfferWhenThePackHasBeenShown) {
    java().addMethod("org/utils/lib/NativeUtils", "purchaseProduct");
    store()->setIntegerForKey(ShopBundleTips::kLevel50Key, static_cast<int>(TimeModule::getLocalTime()));
    ShopBundleTips* tips = ShopBundleTips::create(BundleType_Level50);
    int closed = 0;
    ASSERT_TRUE(tips && tips->popup([&] { ++closed; }));
    engine::WeakRef<ShopBundleTips> held(tips);
    const int before = coins();
    tips->onClickPurchase(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    const auto calls = java().callsTo("purchaseProduct");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args.at(1).asInt(), 22);
    platform::NativeCallbacks::dispatch(kPurchaseResultNative, {platform::JavaValue(calls[0].args.at(0).asString()),
                                                                platform::JavaValue(int32_t{PurchaseResult_Success})});
    frame();
    EXPECT_EQ(coins(), before + 4000) << "granted on the store's answer";
    EXPECT_EQ(closed, 0) << "the offer waits for the pack's display";
    ShopBuyWarning* message = nullptr;
    for (engine::Node* child : home()->getChildren())
        if (auto* m = dynamic_cast<ShopBuyWarning*>(child); m && !m->isClosing()) message = m;
    ASSERT_NE(message, nullptr);
    message->close();
    ShopBuyDisplay::getInstance()->close();
    EXPECT_EQ(closed, 1);
    step(1.f);
    EXPECT_TRUE(held.get() == nullptr || held.get()->getParent() == nullptr);
    EXPECT_EQ(ShopModule::getInstance()->getPurchaseCnt(22), 1);
}

}  // namespace
