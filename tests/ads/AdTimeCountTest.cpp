// The ad time counters: foreground seconds across launches, level lengths in
// those seconds and the bidding banner's time on screen.
#include "AdTestSupport.h"
#include "QuorvidAd/layer/AdGlobalData.h"
#include "QuorvidAd/layer/AdTimeCountUtils.h"
#include "QuorvidAd/layer/AdUnitReports.h"
#include "engine/base/UserDefault.h"

namespace {

// Checks the counters against a wall clock that moves only when a test moves it, so expected
// values are plain sums of the clock jumps. Counting starts with setInGameTimeStart, or through
// the SDK's init in the last test; a pause then stores the running stretch, and a resume begins a
// new one.
class AdTimeCountTest : public AdTestFixture {
protected:
    static ad::AdTimeCountUtils* counts() { return ad::AdTimeCountUtils::getInstance(); }
    // Steps no frame, so the counters have only clock differences to work from; a negative value
    // sets the clock back.
    static void clockOn(double seconds) { engine::Clock::getInstance().advanceWallTime(seconds); }
};

TEST_F(AdTimeCountTest, OnlyForegroundSecondsCountAndTheTotalOutlivesTheLaunch) {
    counts()->setInGameTimeStart();
    EXPECT_EQ(counts()->getInGameTimeTotal(), 0);
    clockOn(100);
    EXPECT_EQ(counts()->getInGameTimeTotal(), 0) << "nothing stored before the first pause";
    EXPECT_EQ(counts()->getInGameTimeTotalNow(), 100);
    counts()->onAppPause();
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey(ad::AdTimeCountUtils::kInGameTotalKey),
              100);
    clockOn(500);  // in the background
    counts()->onAppResume();
    clockOn(20);
    counts()->onAppResume();  // no pause before it: nothing changes
    // 100 stored plus 20 since the first resume. Had the second resume begun a new stretch, those
    // 20 would be lost.
    EXPECT_EQ(counts()->getInGameTimeTotalNow(), 120);
    counts()->onAppPause();

    // Dropping the instance stands in for a new launch: the 120 stored by the last pause must be
    // read back, and 5 more make 125.
    ad::AdTimeCountUtils::destroyInstance();
    counts()->setInGameTimeStart();
    clockOn(5);
    EXPECT_EQ(counts()->getInGameTimeTotalNow(), 125);
}

TEST_F(AdTimeCountTest, AClockSetBackCountsNothingInsteadOfTakingTimeAway) {
    counts()->setInGameTimeStart();
    clockOn(300);
    counts()->onAppPause();
    counts()->onAppResume();
    clockOn(-7200);
    // The running stretch is now -7200 seconds and counts as 0, so the total is not 300 - 7200.
    EXPECT_EQ(counts()->getInGameTimeTotalNow(), 300);
    counts()->onAppPause();
    EXPECT_EQ(counts()->getInGameTimeTotal(), 300);
    clockOn(10);
    counts()->onAppResume();
    clockOn(4);
    EXPECT_EQ(counts()->getInGameTimeTotalNow(), 304);
}

TEST_F(AdTimeCountTest, OnlyALevelLongerThanFiveSecondsIsTheLastLevelTime) {
    std::vector<std::string> reported;
    ad::AdUnitReports::get().onFacebookBannerBid = [&](int start, int elapsed) {
        reported.push_back(std::to_string(start) + " " + std::to_string(elapsed));
    };
    counts()->setInGameTimeStart();
    struct Case {
        const char* what;
        double levelSeconds;
        int lastLevelTime;
    } cases[] = {
        {"5 s: unchanged, the default", 5, 30},
        {"6 s: taken", 6, 6},
        {"0 s: unchanged", 0, 6},
        {"90 s: taken", 90, 90},
    };
    // The cases share one counter, so their order matters: the 0 s level expects the 6 left by the
    // case before it.
    for (const Case& c : cases) {
        counts()->setLevelStartTime();
        clockOn(c.levelSeconds);
        counts()->countLevelStartTime();
        EXPECT_EQ(counts()->getLastLevelTime(), c.lastLevelTime) << c.what;
    }
    // No banner was marked as shown, so ending a level reports no bid.
    EXPECT_TRUE(reported.empty());
}

TEST_F(AdTimeCountTest, TheBiddingBannersTimeOnScreen) {
    counts()->setInGameTimeStart();
    EXPECT_EQ(counts()->getFacebookShowTime(), ad::AdTimeCountUtils::kNoFacebookBanner);
    // Sets the banner's start apart from the game's: counting from the latter would give 45, not
    // 42.
    clockOn(3);
    counts()->setFacebookShowTime(true);
    clockOn(42);
    EXPECT_EQ(counts()->getFacebookShowTime(), 42);
    counts()->setFacebookShowTime(false);
    EXPECT_EQ(counts()->getFacebookShowTime(), ad::AdTimeCountUtils::kNoFacebookBanner);
}

TEST_F(AdTimeCountTest, TheSdkStartAndItsLifecycleHooksDriveTheForegroundCount) {
    QuorvidSdk::getInstance()->init(nullptr, 1, 1);
    EXPECT_EQ(ad::AdGlobalData::getInstance()->getLaunchSec(), static_cast<int>(kStartClock));
    clockOn(40);
    QuorvidSdk::getInstance()->onAppEnterBackground();
    clockOn(1000);
    QuorvidSdk::getInstance()->onAppEnterForeground();
    clockOn(2);
    // The stored total stays at 40 until another pause; only the live one adds the 2 seconds since
    // the return.
    EXPECT_EQ(counts()->getInGameTimeTotal(), 40);
    EXPECT_EQ(counts()->getInGameTimeTotalNow(), 42);
}

}  // namespace
