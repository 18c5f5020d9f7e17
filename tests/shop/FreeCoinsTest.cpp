// Free coins for videos: five rewarded videos a day for 25 coins each, the
// 60-second guard of the watch button, the booster box after the fifth, the
// day's reset on the device's local date, and the shortcut.
#include <gtest/gtest.h>

#include "TimeModule.h"
#include "components/Activity/FreeGoldShortcut.h"
#include "components/Activity/FreeGoldUI.h"
#include "engine/2d/Label.h"
#include "engine/2d/ProgressTimer.h"
#include "engine/base/UserDefault.h"
#include "platform/NativeCallbacks.h"
#include "sdk/QuorvidAd/MAdUtils.h"
#include "shop/ShopFixture.h"
#include "support/ScriptedVideoAds.h"

namespace {

// Plays the ad side in place of Java: a watched video reports its reward and its closing without a
// real ad, and the clock is set by hand so that the guard and the day change can be tested to the
// second.
class FreeCoinsTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        // The home layer is not there right after the launch, and the tests look up the shortcut
        // on it.
        ASSERT_TRUE(stepUntil([] { return home()->getMHomeLayer() != nullptr; }, 10.f));
        // The whole video runs inside the call to "show": first the reward, then the closing. The
        // order matters, because a video closed without a reward pays nothing.
        java().setHandler(ad::AdPlatformUtils::kClassPath, "show", [this](const platform::JavaCall& call) {
            ++_shown;
            const std::string key = call.args.at(0).asString();
            scripted_video_ads::javaSays("nativeOnVideoAdRewardGot", key);
            scripted_video_ads::javaSays("nativeOnAdClosed", key);
            // Loads the next video, as the five-video test watches one after the other without
            // setting readiness again.
            scripted_video_ads::refill(key);
            return platform::JavaValue();
        });
        videoReady(true);
    }
    static void videoReady(bool ready) { scripted_video_ads::setReady(ready); }
    static void setNow(double unix) { engine::Clock::getInstance().setUnixTimeForTest(unix); }
    static void watch(FreeGoldUI* panel) {
        panel->onWatch(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
        step(0.2f);  // the reward arrives on the engine thread
    }
    static std::string text(FreeGoldUI* panel, const char* name) {
        return panel->getMainScreen()->getCcbVarByName<engine::Label>(name)->getString();
    }
    static bool promptShown(FreeGoldUI* panel) { return panel->getPromptScreen()->isVisible(); }
    // Lets a test tell a press that asked for no video from one whose video did not pay.
    int _shown = 0;
};

// Follows one day from the first video to the box, then checks that the box pays once and that a
// sixth press is ignored.
TEST_F(FreeCoinsTest, FiveVideosADayThenTheBox) {
    FreeGoldUI* panel = FreeGoldUI::create();
    ASSERT_NE(panel, nullptr);
    panel->popup(nullptr);
    const int before = coins();
    double now = kMonday;
    for (int video = 1; video <= 5; ++video) {
        SCOPED_TRACE(video);
        // Exactly 60 s after the previous press, the shortest gap the guard lets through.
        now += 60;
        setNow(now);
        watch(panel);
        EXPECT_EQ(panel->getVideosToday(), video);
        EXPECT_EQ(coins(), before + 25 * video);
        EXPECT_EQ(text(panel, "progress_cur"), std::to_string(video));
        EXPECT_EQ(text(panel, "btn_label_retains"), std::to_string(5 - video));
        if (video == 5) {
            // The prize is drawn only once the fifth video's coins land, some time after they are
            // credited, so the test waits for it.
            ASSERT_TRUE(stepUntil([&] { return panel->getPrize() != 0; }, 5.f))
                << "the box opens as the coins land";
            EXPECT_EQ(panel->getMainScreen()->getRunningSequenceName(), "openbox");
        } else {
            step(3.f);  // the coins land
            EXPECT_EQ(panel->getPrize(), 0) << "the first four never open the box";
        }
    }
    EXPECT_FLOAT_EQ(
        panel->getMainScreen()->getCcbVarByName<engine::ProgressTimer>("progress")->getPercentage(), 100.f);
    const int prize = panel->getPrize();
    EXPECT_TRUE(prize == 1 || prize == 2 || prize == 3 || prize == 4) << prize;
    // Counted after the prize is known but before the box is opened, so the booster must come from
    // onOpenBox() itself. With 0 held before, two presses leave 1.
    const int held = inventory()->getItemCount(prize);
    panel->onOpenBox(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    panel->onOpenBox(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(inventory()->getItemCount(prize), held + 1)
        << "one booster, however often the button is pressed";
    EXPECT_FALSE(
        home()->getMHomeLayer()->getCcbVarByName<FreeGoldShortcut>("free_gold_shortcut")->isVisible())
        << "the day's videos are used up: the shortcut hides at the next layout";

    // A sixth press, past the guard, does nothing at all.
    FreeGoldUI* again = FreeGoldUI::create();
    again->popup(nullptr);
    // 120 s is well past the guard, so only the day's limit can stop this press.
    setNow(now + 120);
    const int shown = _shown;
    watch(again);
    EXPECT_EQ(_shown, shown);
    // The limit is silent, unlike the guard and a missing video, which both show the prompt.
    EXPECT_FALSE(promptShown(again));
    // Five videos at 25 coins make 125; the sixth press adds nothing.
    EXPECT_EQ(coins(), before + 125);
}

TEST_F(FreeCoinsTest, ThePressGuardAndNoVideoShowThePrompt) {
    FreeGoldUI* panel = FreeGoldUI::create();
    panel->popup(nullptr);
    setNow(kMonday + 1000);
    watch(panel);
    ASSERT_EQ(panel->getVideosToday(), 1);
    setNow(kMonday + 1059);
    watch(panel);
    EXPECT_EQ(panel->getVideosToday(), 1) << "59 s after the last accepted press";
    EXPECT_TRUE(promptShown(panel));
    // Hides the prompt of the refused press, so that the next check sees one shown anew.
    panel->promptClose();
    // 60 s after the accepted press at 1000 the guard is open, so the missing video is the reason
    // for this prompt.
    setNow(kMonday + 1060);
    videoReady(false);
    watch(panel);
    EXPECT_EQ(panel->getVideosToday(), 1);
    EXPECT_TRUE(promptShown(panel)) << "no video loaded";
    EXPECT_GE(MAdUtils::getVideoPreloadCount(AdVideo_MapAddCoins), 1);
}

TEST_F(FreeCoinsTest, TheDayResetsOnTheLocalDateAndTheShortcutFollows) {
    auto* shortcut = home()->getMHomeLayer()->getCcbVarByName<FreeGoldShortcut>("free_gold_shortcut");
    ASSERT_NE(shortcut, nullptr);
    engine::UserDefault* store = engine::UserDefault::getInstance();
    // The stored day is compared for equality, not for being older: a stored 2026-12-30 is stale
    // on 2026-12-28 too. The third case moves the clock 14 hours and 1 second on, past midnight to
    // 2026-12-29, where five stored videos count as none.
    const struct {
        const char* what;
        double now;
        const char* storedDay;
        int storedTimes;
        bool shown;
        int countAfterCheck;
    } cases[] = {
        {"five today", kMonday, "2026-12-28", 5, false, 5},
        {"four today", kMonday, "2026-12-28", 4, true, 4},
        {"five yesterday, after midnight", kMonday + 14 * 3600 + 1, "2026-12-28", 5, true, 0},
        {"five on a later day (the clock set back)", kMonday, "2026-12-30", 5, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        setNow(c.now);
        store->setStringForKey(FreeGoldUI::kKeyDay, c.storedDay);
        store->setIntegerForKey(FreeGoldUI::kKeyTimes, c.storedTimes);
        EXPECT_EQ(shortcut->isShow(), c.shown);
        // The fallback of -1 matches no stored count in the table, so a deleted key would fail
        // here too.
        EXPECT_EQ(store->getIntegerForKey(FreeGoldUI::kKeyTimes, -1), c.storedTimes)
            << "isShow resets nothing";
        // Opening the panel is what resets a stale day: it sets the count to 0 and stores today's
        // date, while the shortcut only reads.
        FreeGoldUI* panel = FreeGoldUI::create();
        panel->popup(nullptr);
        EXPECT_EQ(panel->getVideosToday(), c.countAfterCheck);
        EXPECT_EQ(store->getStringForKey(FreeGoldUI::kKeyDay, ""), FreeGoldUI::today());
        panel->removeFromParent();
    }
    // The last case set the clock back to kMonday, so today is the 28th again.
    EXPECT_EQ(FreeGoldUI::today(), "2026-12-28");
}

}  // namespace

namespace {

// Payment follows the video, not the number of reports: two reward reports for one video pay 25
// coins once, and a video closed without one adds neither coins nor a count.
TEST_F(FreeCoinsTest, AVideoPaysOnceForItsRewardEventsAndNothingWhenClosedWithoutOne) {
    FreeGoldUI* panel = FreeGoldUI::create();
    ASSERT_NE(panel, nullptr);
    panel->popup(nullptr);
    const int before = coins();
    const struct {
        const char* name;
        bool granted;
        int rewardReports;
        int paid;
    } cases[] = {{"the reward reported twice", true, 2, 1}, {"closed without its reward", false, 0, 0}};
    int paid = 0;
    double now = kMonday;
    for (const auto& c : cases) {
        scripted_video_ads::scriptShow(c.granted, c.rewardReports);
        // Without these 60 s the guard would refuse the second video, and the case would pass
        // without testing the closing.
        now += 60;
        setNow(now);
        watch(panel);
        paid += c.paid;
        EXPECT_EQ(panel->getVideosToday(), paid) << c.name;
        EXPECT_EQ(coins(), before + 25 * paid) << c.name;
        step(3.f);
    }
}

}  // namespace
