// The daily best offer: its three-hour window by server time, the daily reset
// after local midnight with its reminder, the popup's countdown and closing,
// the shortcut's answers; and the first-purchase pack.
#include <gtest/gtest.h>

#include "TimeModule.h"
#include "components/Activity/FirstChargeShortcotUI.h"
#include "components/Activity/FirstChargeTipsUI.h"
#include "components/Activity/Lt_BestOffer.h"
#include "components/Activity/Lt_BestOfferBtn.h"
#include "components/HomeUI/PushNotificationTips.h"
#include "components/Setting/SettingModule.h"
#include "components/Statistics/GTUserCustomIntDicMgr.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/2d/Label.h"
#include "engine/base/UserDefault.h"
#include "engine/events/EventDispatcher.h"
#include "shop/ShopFixture.h"

namespace {

// Runs the best offer and the first-purchase pack on a real home page, with server time set by
// hand and frames stepped. The popup and its shortcut meet in the stored keys: the popup's open
// and daily reset write the end of the window, and both count down to it. Purchases reach the
// popup as an event and the shortcuts through boughtOnce(). Calls to the platform are recorded on
// the Java side, where the tests count reminders and store requests.
constexpr char kNativeUtils[] = "org/utils/lib/NativeUtils";
// Tue 2026-12-29 23:30:00 UTC (the tests' local time is UTC).
constexpr int64_t kTuesday2330 = 1798452000 + 86400 + 13 * 3600 + 1800;

// Waits for the home page before each test, since the shortcuts are looked up in its layer.
class BestOfferTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        // The reminder call is declared on the scripted Java class before any test can trigger it.
        java().addMethod(kNativeUtils, "pushTimeInterval");
        ASSERT_TRUE(stepUntil([] { return home()->getMHomeLayer() != nullptr; }, 10.f)) << "the home page is built";
    }
    static engine::UserDefault* store() { return engine::UserDefault::getInstance(); }
    static TimeModule* time() { return TimeModule::getInstance(); }
    // The best offer's reminders handed to the platform (other features hand theirs too).
    static size_t reminders() {
        // Other features use the same platform method, so calls are told apart by their fourth
        // argument.
        size_t n = 0;
        for (const auto& call : java().callsTo("pushTimeInterval"))
            n += call.args.at(3).asString() == "Notification_BestOffer";
        return n;
    }
    // Joins the three labels into hh:mm:ss. It serves the popup and the shortcut alike, since both
    // name their labels the same way.
    static std::string clock(QCoreLayer* screen) {
        std::string shown;
        for (const char* name : {"lbl_h", "lbl_m", "lbl_s"})
            shown += (shown.empty() ? "" : ":") + screen->getCcbVarByName<engine::Label>(name)->getString();
        return shown;
    }
};

// Follows one stored end through three openings: written by the first, reused by the second,
// already past at the third.
TEST_F(BestOfferTest, PopupWithoutAStoredEndCountsDownThreeHoursAndClosesAtItsEnd) {
    // The window is measured by server time, so that has to be known before the popup opens.
    time()->onServerTime(kTuesday2330);
    Lt_BestOffer* popup = Lt_BestOffer::getInstance();
    ASSERT_NE(popup, nullptr);
    int closed = 0;
    popup->open([&] { ++closed; });
    // Three hours are 10800 seconds; the end is stored as text, not as a remaining time, so it
    // keeps running while the app is closed.
    EXPECT_EQ(store()->getStringForKey(Lt_BestOffer::kKeyEnd, ""), std::to_string(kTuesday2330 + 10800));
    EXPECT_EQ(clock(popup), "03:00:00");
    EXPECT_TRUE(MHomeLayer::isAnimatedOut(Lt_BestOffer::kOutKey));
    // Slightly more than two seconds, so that the second tick has surely come.
    step(2.05f);
    EXPECT_EQ(clock(popup), "02:59:58");

    popup->close();
    // The callback and the removal may wait for the closing animation, so frames are stepped
    // first.
    step(0.5f);
    EXPECT_EQ(closed, 1);

    // The next launch's popup counts down to the same stored end.
    Lt_BestOffer::resetForTest();
    // Ten minutes later 10800 - 600 = 10200 seconds remain, which is 02:50:00; a renewed window
    // would show 03:00:00.
    time()->onServerTime(kTuesday2330 + 600);
    popup = Lt_BestOffer::getInstance();
    // A null callback is allowed.
    popup->open(nullptr);
    EXPECT_EQ(popup->getEndTime(), kTuesday2330 + 10800);
    EXPECT_EQ(clock(popup), "02:50:00");
    popup->close();
    step(0.5f);

    // A stored end that has passed closes it on the first tick.
    store()->setStringForKey(Lt_BestOffer::kKeyEnd, std::to_string(kTuesday2330 - 5));
    popup->open([&] { ++closed; });
    step(0.5f);
    // Nobody called close() this time; the count rises because the tick found the end in the past.
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(popup->getParent(), nullptr);
}

// The reset goes by the local date and not by 24 hours since the last one.
TEST_F(BestOfferTest, DailyResetComesAfterLocalMidnightNotADayLater) {
    Lt_BestOffer* popup = Lt_BestOffer::getInstance();
    ASSERT_NE(popup, nullptr);
    popup->checkReset();
    EXPECT_EQ(reminders(), 0u) << "nothing without trusted server time";
    time()->onServerTime(kTuesday2330);
    popup->checkReset();
    // The time of the check is stored, and the next check compares its date with this one.
    EXPECT_EQ(store()->getStringForKey(Lt_BestOffer::kKeyLastLogin, ""), std::to_string(kTuesday2330));
    EXPECT_EQ(reminders(), 1u) << "the first check hands the reminder over";
    // Midnight is 1800 seconds after the start. At +1799 it is 23:59:59 and nothing happens; at
    // +1801 it is 00:00:01 and the offer resets after only half an hour; +3600 is on the same new
    // day. The rows build on each other, so their order matters.
    const struct {
        int64_t at;
        bool resets;
    } checks[] = {{kTuesday2330 + 1799, false}, {kTuesday2330 + 1801, true}, {kTuesday2330 + 3600, false}};
    size_t expectedReminders = 1;
    for (const auto& c : checks) {
        // Kept to show that a check without a reset leaves the running window alone.
        const std::string endBefore = store()->getStringForKey(Lt_BestOffer::kKeyEnd, "");
        time()->onServerTime(c.at);
        popup->checkReset();
        if (c.resets) ++expectedReminders;
        EXPECT_EQ(reminders(), expectedReminders) << c.at - kTuesday2330;
        if (c.resets) {
            // A reset opens a full new window from the moment of the check, not from midnight.
            EXPECT_EQ(store()->getStringForKey(Lt_BestOffer::kKeyEnd, ""), std::to_string(c.at + 10800));
            EXPECT_EQ(store()->getStringForKey(Lt_BestOffer::kKeyLastLogin, ""), std::to_string(c.at));
        } else {
            EXPECT_EQ(store()->getStringForKey(Lt_BestOffer::kKeyEnd, ""), endBefore);
        }
    }
    const auto calls = java().callsTo("pushTimeInterval");
    ASSERT_FALSE(calls.empty());
    // Looks at the last call of all, so the best offer's reminder must be the latest one handed
    // over.
    EXPECT_EQ(calls.back().args.at(0).asLong(), 7200);
    EXPECT_EQ(calls.back().args.at(3).asString(), "Notification_BestOffer");
}

TEST_F(BestOfferTest, AnyPurchaseClosesThePopupAndTheNotificationPromptIsOfferedOnce) {
    time()->onServerTime(kTuesday2330);
    // The prompt is offered only while notifications are off.
    SettingModule::getInstance()->setNotificationEnable(false);
    ASSERT_TRUE(PushNotificationTips::isCanShowNotificationsTips());
    Lt_BestOffer* popup = Lt_BestOffer::getInstance();
    int closed = 0;
    popup->open([&] { ++closed; });
    // Row 3 is not the offer's own row, which shows that a purchase of something else closes the
    // popup too. The event carries a pointer to it.
    int row = 3;
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(ShopModule::kPurchaseSuccessEvent, &row);
    step(0.5f);
    EXPECT_EQ(popup->getParent(), nullptr) << "closed by the purchase";
    // The callback moves on to the prompt, so the caller hears of the closing only when the prompt
    // is gone as well.
    EXPECT_EQ(closed, 0) << "the prompt holds the callback";
    PushNotificationTips* prompt = nullptr;
    // The prompt is not returned to anyone, so it is searched for among the running scene's
    // children.
    for (engine::Node* child : director()->getRunningScene()->getChildren())
        if (auto* p = dynamic_cast<PushNotificationTips*>(child)) prompt = p;
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->getType(), PushNotificationTips_LuckyPack);
    prompt->close();
    EXPECT_EQ(closed, 1);

    popup->open([&] { ++closed; });
    // Presses the close button through its handler, the way a player would close it.
    popup->onButtonClick(popup->getCcbVarByName<engine::Control>("btnClose"), engine::Control::EventType::TOUCH_UP_INSIDE);
    step(0.5f);
    EXPECT_EQ(closed, 2) << "the second close runs the callback itself";
}

// The conditions are added one at a time, so each answer depends on just one change.
TEST_F(BestOfferTest, ShortcutIsReadyOnlyWhenUnlockedTrustedAndNotBoughtOrRunOut) {
    EXPECT_FALSE(Lt_BestOfferBtn::isReady()) << "never unlocked, no server time";
    time()->onServerTime(kTuesday2330);
    EXPECT_FALSE(Lt_BestOfferBtn::isReady()) << "nothing in the game unlocks it";
    Lt_BestOfferBtn* button = home()->getMHomeLayer()->getCcbVarByName<Lt_BestOfferBtn>("best_offer");
    ASSERT_NE(button, nullptr);
    // The threshold lies between these two calls: 79 is not enough, 80 unlocks.
    MPlayerData::getInstance()->unLockLevel(79, 0);
    EXPECT_FALSE(button->checkIsUnlock()) << "last level 79";
    MPlayerData::getInstance()->unLockLevel(80, 0);
    EXPECT_TRUE(button->checkIsUnlock());
    EXPECT_TRUE(button->isShow());
    store()->setBoolForKey(Lt_BestOfferBtn::kKeyRanOut, true);
    EXPECT_FALSE(Lt_BestOfferBtn::isReady()) << "its countdown ran out once";
    // Cleared again, so that the purchase alone explains the next answer.
    store()->setBoolForKey(Lt_BestOfferBtn::kKeyRanOut, false);
    boughtOnce(Lt_BestOfferBtn::kRow);
    EXPECT_FALSE(Lt_BestOfferBtn::isReady()) << "row 21 bought";
}

TEST_F(BestOfferTest, ShortcutCountdownRunsOutForGood) {
    time()->onServerTime(kTuesday2330);
    // Sets up by hand a shortcut already unlocked, with a last login on the same day so that no
    // daily reset renews the end three seconds ahead.
    store()->setBoolForKey(Lt_BestOfferBtn::kKeyUnlocked, true);
    store()->setStringForKey(Lt_BestOffer::kKeyLastLogin, std::to_string(kTuesday2330));
    store()->setStringForKey(Lt_BestOffer::kKeyEnd, std::to_string(kTuesday2330 + 3));
    Lt_BestOfferBtn* button = home()->getMHomeLayer()->getCcbVarByName<Lt_BestOfferBtn>("best_offer");
    ASSERT_NE(button, nullptr);
    // Called directly to fill the labels at once, before any frame has passed.
    button->tick();
    EXPECT_EQ(clock(button), "00:00:03");
    step(4.f);
    // The flag is stored, so the shortcut stays away even after a later reset gives the offer a
    // new end.
    EXPECT_TRUE(store()->getBoolForKey(Lt_BestOfferBtn::kKeyRanOut, false));
    EXPECT_FALSE(button->isShow());
    EXPECT_FALSE(button->isScheduled(Lt_BestOfferBtn::kScheduleKey));
}

TEST_F(BestOfferTest, FirstPurchasePack) {
    auto* shortcut = home()->getMHomeLayer()->getCcbVarByName<FirstChargeShortcotUI>("first_char_shortcut");
    ASSERT_NE(shortcut, nullptr);
    // The pack's shortcut appears from level 19 on.
    MPlayerData::getInstance()->unLockLevel(18, 0);
    EXPECT_FALSE(shortcut->isShow()) << "last level 18";
    MPlayerData::getInstance()->unLockLevel(19, 0);
    EXPECT_TRUE(shortcut->isShow());

    int closed = 0;
    FirstChargeTipsUI* popup = FirstChargeTipsUI::popup([&] { ++closed; });
    ASSERT_NE(popup, nullptr);
    // The popup is released by the engine some time after closing; the weak reference can be asked
    // about it without touching a freed object.
    engine::WeakRef<FirstChargeTipsUI> held(popup);
    EXPECT_TRUE(MHomeLayer::isAnimatedOut(FirstChargeTipsUI::kOutKey));
    popup->close();
    // The second call comes while the closing is still under way and must change nothing.
    popup->close();
    EXPECT_EQ(closed, 1) << "closing twice runs the callback once";
    step(0.5f);
    EXPECT_TRUE(held.get() == nullptr || held.get()->getParent() == nullptr) << "gone after \"out\"";
    // The home page's parts come back once the popup is gone.
    EXPECT_FALSE(MHomeLayer::isAnimatedOut(FirstChargeTipsUI::kOutKey));

    // Its buy button closes it first, counts the start and asks the store for row 0.
    java().addMethod(kNativeUtils, "purchaseProduct");
    FirstChargeTipsUI* again = FirstChargeTipsUI::popup([&] { ++closed; });
    // Calls the button's click handler directly, without a touch passing through the scene.
    again->getCcbVarByName<QCoreBtnScale>("btn_purchase")->getQCoreButton()->clickCallBack(
        nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    // Already counted without a single frame stepped, so the callback runs within the click.
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(GTUserCustomIntDicMgr::getInstance()->getPurchaseStartOnShopTips(), 1);
    // Stops the test if no call was recorded, since the next line reads the first one.
    ASSERT_EQ(java().callsTo("purchaseProduct").size(), 1u);
    EXPECT_EQ(java().callsTo("purchaseProduct")[0].args.at(1).asInt(), 0);

    boughtOnce(0);
    EXPECT_FALSE(shortcut->isShow()) << "row 0 bought";
}

}  // namespace
