// The home shortcuts of the timed bundles: the level boxes' three-hour window
// and its end on screen, the weekend box's days and purchase marker, their
// countdowns and the bundles they open.
#include <gtest/gtest.h>

#include "TimeModule.h"
#include "components/Activity/LevelBoxShortcut.h"
#include "components/Activity/WeekendBoxShortcut.h"
#include "components/HomeUI/MHomeLayer.h"
#include "components/Shop/ShopBundleTips.h"
#include "engine/2d/Label.h"
#include "engine/base/UserDefault.h"
#include "shop/ShopFixture.h"

namespace {

// Sat 2027-01-02 10:00:00 UTC.
constexpr double kSaturday = 1798452000.0 + 5 * 86400;

// Works on the shortcuts of the real home page. Offers are started by writing their start times to
// the stored settings, and the tests then read what the buttons show.
class OfferShortcutsTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        ASSERT_TRUE(stepUntil([] { return page() != nullptr; }, 10.f)) << "the home page is built";
    }
    // Null until home and its layer are built, which is why SetUp() waits on it.
    static MHomeLayer* page() { return home() ? home()->getMHomeLayer() : nullptr; }
    template <class T>
    static T* shortcut(const char* name) {
        return page() ? page()->getCcbVarByName<T>(name) : nullptr;
    }
    static engine::UserDefault* store() { return engine::UserDefault::getInstance(); }
    static int64_t now() { return TimeModule::getLocalTime(); }
    // Start times are stored as int seconds in the game's local time, the same clock by which the
    // window is measured.
    static void startedAgo(const char* key, int64_t seconds) {
        store()->setIntegerForKey(key, static_cast<int>(now() - seconds));
    }
    // Off the scene graph and back, as when the home page is shown again.
    static void reenter(engine::Node* button) {
        // The parent is read first because removal clears it. The extra reference keeps the button
        // alive while it has no parent; addChild() takes its own, so the extra one can then be
        // released.
        engine::Node* parent = button->getParent();
        button->retain();
        button->removeFromParent();
        parent->addChild(button);
        button->release();
    }
    // Joins the three labels into one text such as "02:58:20", exactly as they are shown.
    static std::string clock(QCoreLayer* screen) {
        std::string shown;
        for (const char* name : {"lbhour", "lbMinute", "lbSecond"})
            shown += (shown.empty() ? "" : ":") + screen->getCcbVarByName<engine::Label>(name)->getString();
        return shown;
    }
    static ShopBundleTips* offerShown() {
        ShopBundleTips* found = nullptr;
        for (engine::Node* child : director()->getRunningScene()->getChildren())
            if (auto* tips = dynamic_cast<ShopBundleTips*>(child)) found = tips;
        return found;
    }
};

// A stored start of 0 means not started and -1 means ended. Otherwise the box shows for 3 * 3600 =
// 10800 s with the end excluded: 10799 s after the start it is shown, at 10800 s it is not.
TEST_F(OfferShortcutsTest, LevelBoxWindowIsThreeHoursFromItsStart) {
    auto* box50 = shortcut<LevelBoxShortcut>("level50_box");
    auto* box100 = shortcut<LevelBoxShortcut>("level100_box");
    ASSERT_NE(box50, nullptr);
    ASSERT_NE(box100, nullptr);
    EXPECT_EQ(box50->getModel(), LevelBoxShortcut::kModelLevel50) << "no model property";
    EXPECT_EQ(box100->getModel(), LevelBoxShortcut::kModelLevel100);
    const struct {
        const char* what;
        int64_t ago;  // seconds since the start; -1 stores 0, -2 stores -1
        bool shown;
    } cases[] = {
        {"not started", -1, false}, {"ended", -2, false}, {"just started", 0, true},
        {"10799 s ago", 10799, true}, {"10800 s ago", 10800, false},
    };
    for (const auto& c : cases) {
        if (c.ago >= 0)
            startedAgo(ShopBundleTips::kLevel50Key, c.ago);
        else
            store()->setIntegerForKey(ShopBundleTips::kLevel50Key, c.ago == -1 ? 0 : -1);
        EXPECT_EQ(box50->isShow(), c.shown) << c.what;
    }
    // Both windows are fresh, so only the purchase can hide a box, and only its own.
    startedAgo(ShopBundleTips::kLevel50Key, 0);
    startedAgo(ShopBundleTips::kLevel100Key, 0);
    boughtOnce(ShopItemId_MapBundle1);
    EXPECT_FALSE(box50->isShow()) << "row 22 bought";
    EXPECT_TRUE(box100->isShow()) << "the level-100 box is not affected";
}

TEST_F(OfferShortcutsTest, LevelBoxCountsDownAndItsEndLeavesTheOtherBoxsWindow) {
    auto* box50 = shortcut<LevelBoxShortcut>("level50_box");
    ASSERT_NE(box50, nullptr);
    // 10800 - 100 leaves 10700 s, which is 2 h 58 min 20 s.
    startedAgo(ShopBundleTips::kLevel50Key, 100);
    startedAgo(ShopBundleTips::kLevel100Key, 10);
    // The start was written while the button was already on the page; entering again makes it take
    // up the countdown from the new value.
    reenter(box50);
    page()->relocate();
    EXPECT_TRUE(box50->isVisible());
    frame();
    EXPECT_EQ(clock(box50), "02:58:20");

    // Leaves 5 s, so the 6 s stepped below run past the end while the box is on screen.
    startedAgo(ShopBundleTips::kLevel50Key, 10795);
    box50->refreshData();
    step(6.f);
    EXPECT_EQ(clock(box50), "00:00:00");
    EXPECT_EQ(store()->getIntegerForKey(ShopBundleTips::kLevel50Key, 0), -1) << "ended for good";
    // Started 10 s ago and 6 s have been stepped since, so an untouched start is now 16 s old.
    // Ending one box must write only that box's key.
    EXPECT_EQ(store()->getIntegerForKey(ShopBundleTips::kLevel100Key, 0), static_cast<int>(now()) - 16)
        << "the level-100 offer keeps its own window";
    EXPECT_FALSE(box50->isVisible()) << "the home page laid its shortcuts out again";
    EXPECT_TRUE(shortcut<LevelBoxShortcut>("level100_box")->isShow());
}

TEST_F(OfferShortcutsTest, LevelBoxTapOpensItsBundle) {
    auto* box100 = shortcut<LevelBoxShortcut>("level100_box");
    ASSERT_NE(box100, nullptr);
    // Calls the button's click directly; this test starts no window, so it covers only which
    // bundle the tap opens.
    box100->getQCoreButton()->clickCallBack(box100, engine::Control::EventType::TOUCH_UP_INSIDE);
    ASSERT_NE(offerShown(), nullptr);
    EXPECT_EQ(offerShown()->getBundleType(), BundleType_Level100);
}

TEST_F(OfferShortcutsTest, WeekendBoxOnWeekendsUntilBoughtThatWeekend) {
    auto* box = shortcut<WeekendBoxShortcut>("weekend_box");
    ASSERT_NE(box, nullptr);
    // The days run in order and share one purchase marker: bought on Saturday, it still hides the
    // box on Sunday, but no longer on the next Saturday.
    const struct {
        const char* what;
        double day;
        bool buy;  // bought on that day
        bool shown;
    } days[] = {
        {"Monday", kMonday, false, false},
        {"Friday", kMonday + 4 * 86400, false, false},
        {"Saturday, bought", kSaturday, true, false},
        {"the Sunday after", kSaturday + 86400, false, false},
        {"the next Monday", kSaturday + 2 * 86400, false, false},
        {"the next Saturday", kSaturday + 7 * 86400, false, true},
        {"its Sunday", kSaturday + 8 * 86400, false, true},
    };
    for (const auto& d : days) {
        engine::Clock::getInstance().setUnixTimeForTest(d.day);
        // The marker is for the weekend of the current clock, so the day has to be set first.
        if (d.buy) WeekendBoxShortcut::setThisWeekendPurchased();
        EXPECT_EQ(box->isShow(), d.shown) << d.what;
    }
    // The loop left the clock on the second Sunday at 10:00, with the box on sale; the button
    // enters again to start its countdown from there.
    reenter(box);
    page()->relocate();
    ASSERT_TRUE(box->isVisible());
    frame();
    EXPECT_EQ(clock(box), "14:00:00") << "Sunday 10:00 to Monday 00:00";
    box->getQCoreButton()->clickCallBack(box, engine::Control::EventType::TOUCH_UP_INSIDE);
    ASSERT_NE(offerShown(), nullptr);
    EXPECT_EQ(offerShown()->getBundleType(), BundleType_Weekend);
}

}  // namespace
