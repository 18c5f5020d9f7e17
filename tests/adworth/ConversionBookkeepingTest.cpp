// The conversion events' counters: the level flags decided at the 19th
// interstitial shown and kept; the old unsent worth copied once; every ad's
// worth added to the unsent worth keys in use; stamps, purchases, the first
// day's play time, the last level's time and the country thresholds; the
// server-to-server token never logged.
#include <functional>
#include <string>
#include <vector>

#include "QuorvidAd/worth/AdWorthDataUtils.h"
#include "QuorvidAd/worth/AdWorthEventDataUtils.h"
#include "QuorvidAd/worth/AdWorthListeners.h"
#include "QuorvidAd/worth/AdWorthStatistic.h"
#include "QuorvidAppConfig.h"
#include "QuorvidSdk.h"
#include "Tool/QuorvidTool.h"
#include "ads/AdMediationSupport.h"
#include "engine/base/Log.h"
#include "engine/base/UserDefault.h"

namespace {

using ad::AdWorthEventDataUtils;

class ConversionBookkeepingTest : public AdMediationFixture {
protected:
    static AdWorthEventDataUtils* bookkeeping() { return AdWorthEventDataUtils::getInstance(); }
    static engine::UserDefault* store() { return engine::UserDefault::getInstance(); }

    // A new installation: its own stored settings (as before holds them), the SDK started on them.
    void freshInstall(const std::string& name, const std::function<void()>& before = nullptr) {
        resetAppSingletons();
        engine::UserDefault::setFilePath(tempDir() + name + ".xml");
        if (before) before();
        QuorvidSdk::getInstance()->init(&_delegate, 0, 0);
    }
    // The same installation started again.
    void restart() {
        resetAppSingletons();
        engine::UserDefault::resetForTest();
        QuorvidSdk::getInstance()->init(&_delegate, 0, 0);
    }
    // Interstitial keys of the sample configuration at a worth level, house ads left out.
    static std::string interstitialAt(ad::AdWorthLevel level) {
        ad::AdWorthStatistic* statistic = ad::AdWorthStatistic::getInstance();
        for (const auto& [key, info] : statistic->table())
            if (info.showType == ad::AdShowType_Interstitial && info.adType != ad::AdType_Native_Quorvid &&
                statistic->adInterstitialAdWorthLevel(key) == level)
                return key;
        return std::string();
    }
    // Ads shown as the ad value counts them, each worth worth.
    static void shown(const std::string& key, int times, float worth = 1.f) {
        for (int i = 0; i < times; ++i)
            ad::AdWorthDataUtils::getInstance()->addUserTotalAdWorthForAdType(key, worth);
    }
    static std::vector<bool> flags() {
        return {bookkeeping()->isUserWorthEqualTo(1), bookkeeping()->isUserWorthEqualTo(2),
                bookkeeping()->isUserWorthEqualTo(3)};
    }
};

TEST_F(ConversionBookkeepingTest, TheLevelFlagsAreDecidedAtTheNineteenthInterstitialAndKept) {
    const std::string high = interstitialAt(ad::AdWorthLevel_High);
    const std::string middle = interstitialAt(ad::AdWorthLevel_Middle);
    const std::string low = interstitialAt(ad::AdWorthLevel_Low);
    ASSERT_FALSE(high.empty());
    ASSERT_FALSE(middle.empty());
    ASSERT_FALSE(low.empty());
    const struct {
        int high, middle, low;
        std::vector<bool> flags;
    } cases[] = {
        {12, 3, 4, {true, true, true}},
        {9, 0, 10, {true, false, false}},
        {10, 0, 9, {true, true, true}},
        {5, 5, 9, {true, true, false}},
    };
    int install = 0;
    for (const auto& c : cases) {
        freshInstall("install" + std::to_string(++install));
        EXPECT_EQ(flags(), (std::vector<bool>{false, false, false}));
        shown(low, c.low);
        shown(middle, c.middle);
        shown(high, c.high - 1);
        EXPECT_FALSE(bookkeeping()->isUserWorthEqualTo(1)) << "18 are not enough";
        shown(high, 1);
        EXPECT_EQ(flags(), c.flags) << c.high << " high, " << c.middle << " middle";
        // Decided once: more shows change nothing, and a restart keeps them.
        shown(high, 30);
        EXPECT_EQ(flags(), c.flags);
        restart();
        EXPECT_EQ(flags(), c.flags);
        EXPECT_EQ(bookkeeping()->testPrintUserWorth(),
                  "level1:2, level2:" + std::to_string(c.flags[1] ? 2 : 0) +
                      ", level3:" + std::to_string(c.flags[2] ? 2 : 0));
    }
    EXPECT_TRUE(bookkeeping()->isUserWorthEqualTo(0));
    EXPECT_FALSE(bookkeeping()->isUserWorthEqualTo(4));

    // An install already past 19 when the bookkeeping first counts never sets them.
    freshInstall("past19");
    ad::AdWorthListeners::resetForTest();
    shown(high, 20);
    AdWorthEventDataUtils::resetForTest();
    bookkeeping()->init();
    shown(high, 1);
    EXPECT_EQ(flags(), (std::vector<bool>{false, false, false}));
}

TEST_F(ConversionBookkeepingTest, TheOldUnsentWorthIsCopiedToKeySixOnceAndEveryAdAddsToTheKeysInUse) {
    // The older system left 2345.7 unsent.
    freshInstall("copy", [] { store()->setFloatForKey("adwdu_213_oldTotal", 2345.7f); });
    EXPECT_EQ(bookkeeping()->unsendWorth(6), 2345.f);
    EXPECT_EQ(store()->getFloatForKey("adwdu_213_oldTotal7"), 2345.f);
    EXPECT_EQ(store()->getIntegerForKey("isHaveCopyWorthKey0To6"), 1);
    EXPECT_FLOAT_EQ(store()->getFloatForKey("adwdu_213_oldTotal"), 2345.7f);
    bookkeeping()->updataUnsendWorth(6, 10.f);
    restart();
    EXPECT_EQ(bookkeeping()->unsendWorth(6), 10.f) << "a second start copies nothing";

    // Keys 0 and 6 in use: an ad adds to keys 0 to 6, the ones between loaded first.
    store()->setFloatForKey("adwdu_213_oldTotal4", 1.f);
    bookkeeping()->unsendWorth(0);
    shown(interstitialAt(ad::AdWorthLevel_High), 1, 12.5f);
    EXPECT_FLOAT_EQ(bookkeeping()->unsendWorth(0), 2345.7f + 12.5f);
    EXPECT_FLOAT_EQ(bookkeeping()->unsendWorth(3), 13.5f);
    EXPECT_FLOAT_EQ(store()->getFloatForKey("adwdu_213_oldTotal4"), 13.5f);
    EXPECT_FLOAT_EQ(bookkeeping()->unsendWorth(6), 22.5f);
    EXPECT_FALSE(store()->hasKey("adwdu_213_oldTotal8")) << "key 7 is not in use";

    // Interval sends take their part off; keys below 0 are never stored.
    EXPECT_TRUE(bookkeeping()->isIntervalWorthSendable(6, 22.5f));
    bookkeeping()->updateIntervalWorthSendable(6, 20.f);
    EXPECT_FLOAT_EQ(store()->getFloatForKey("adwdu_213_oldTotal7"), 2.5f);
    bookkeeping()->updataUnsendWorth(6);
    EXPECT_EQ(store()->getFloatForKey("adwdu_213_oldTotal7", -1.f), 0.f);
    bookkeeping()->updataUnsendWorth(-1, 5.f);
    bookkeeping()->updateIntervalWorthSendable(-1, 5.f);
    EXPECT_EQ(bookkeeping()->unsendWorth(-1), 0.f);
    EXPECT_FALSE(store()->hasKey("adwdu_213_oldTotal0"));
    // A key far past any in use reads 0 and does not stretch the walk of every ad.
    EXPECT_EQ(bookkeeping()->unsendWorth(2000000000), 0.f);
    EXPECT_FALSE(bookkeeping()->isIntervalWorthSendable(2000000000, 0.5f));
    shown(interstitialAt(ad::AdWorthLevel_High), 1, 1.f);
    EXPECT_FALSE(store()->hasKey("adwdu_213_oldTotal8"));
}

TEST_F(ConversionBookkeepingTest, StampsPurchasesAndTheLastLevelAreKept) {
    freshInstall("stamps");
    bookkeeping()->updateTimeStamp(0, 11);
    bookkeeping()->updateTimeStamp(2, 77);
    bookkeeping()->updateTimeStamp(-3, 5);
    EXPECT_FALSE(store()->hasPendingChanges()) << "stamps are flushed at once";
    EXPECT_EQ(store()->getIntegerForKey("oldInGameTotalTimeName"), 11);
    EXPECT_EQ(store()->getIntegerForKey("oldInGameTotalTimeName3"), 77);
    EXPECT_EQ(bookkeeping()->getLastTimeStamp(-3), 0);

    bookkeeping()->updatePurchaseIncreaseValue(-1.f);
    EXPECT_EQ(bookkeeping()->getPurchaseIncreaseValue(), 0.f);
    bookkeeping()->updatePurchaseIncreaseValue(0.99f);
    bookkeeping()->updatePurchaseIncreaseValue(4.99f);
    EXPECT_FLOAT_EQ(bookkeeping()->getPurchaseIncreaseValue(), 5.98f);
    restart();
    EXPECT_EQ(bookkeeping()->getLastTimeStamp(2), 77);
    EXPECT_FLOAT_EQ(bookkeeping()->getPurchaseIncreaseValue(), 5.98f);
    bookkeeping()->clearPurchaseIncreaseAfterEventSend();
    EXPECT_EQ(store()->getFloatForKey(AdWorthEventDataUtils::kPurchaseIncreaseKey, -1.f), 0.f);

    // The last level ended 2 hours and 10 seconds after the first launch.
    engine::Clock::getInstance().setUnixTimeForTest(QuorvidFile::getInstance()->getFirstLaunchSec() + 7210);
    bookkeeping()->updatetLastStartLevelTimeStampSeconds();
    EXPECT_EQ(bookkeeping()->getLastLevelTimeStampSec(), 7210);
    EXPECT_TRUE(bookkeeping()->checkUserRetuenAfterHours(2));
    EXPECT_FALSE(bookkeeping()->checkUserRetuenAfterHours(3));
    EXPECT_FALSE(bookkeeping()->checkUserRetuenAfterHours(2000000000)) << "hours past the int range";

    const struct {
        const char* code;
        float worth;
    } countries[] = {{"JP", 1.35f}, {"US", 1.2f}, {"KR", 0.6f}, {"TN", 0.03f}, {"XX", 0.f}, {"", 0.f}};
    for (const auto& c : countries) EXPECT_EQ(bookkeeping()->getCountryWorth(c.code), c.worth) << c.code;
}

TEST_F(ConversionBookkeepingTest, TheFirstDaysPlayTimeFlagNeedsTwentyMinutesWithinTheFirstDay) {
    const struct {
        int hour;
        int played;
        bool set;
    } cases[] = {{23, 1200, true}, {24, 1200, false}, {10, 1199, false}, {0, 5000, true}};
    int install = 0;
    for (const auto& c : cases) {
        freshInstall("day" + std::to_string(++install));
        QuorvidFile* file = QuorvidFile::getInstance();
        file->addGameTotalTimeSec(c.played - file->getGameTotalTimeSec());
        engine::Clock::getInstance().setUnixTimeForTest(file->getFirstLaunchSec() + c.hour * 3600 + 59);
        // The SDK start's play stopwatch runs from here, so the stored seconds are all the play.
        QuorvidTool::getInstance()->setStartTime(QuorvidSdk::kGameTotalTime);
        bookkeeping()->updateCommonValue();
        bookkeeping()->checkUserFirstLoginDayPlayTime();
        EXPECT_EQ(bookkeeping()->getFirstDay20MinsRecorded(), c.set ? 1 : 0) << c.hour << "h " << c.played;
        EXPECT_EQ(store()->getIntegerForKey(AdWorthEventDataUtils::kFirstDay20MinsKey), c.set ? 1 : 0);
        engine::Clock::getInstance().setUnixTimeForTest(kStartClock);
    }
}

TEST_F(ConversionBookkeepingTest, TheAppFilesSettingsAreReadAndTheTokenIsNeverLogged) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // A dummy token, not a real secret.
    ASSERT_TRUE(files->writeStringToFile(
        "[gs2s]\ngoogleS2SToken = dummy-s2s-token\ngoogleS2SLinkId = link-9\n"
        "[event_config]\nkInGameTimeIntervalForEvent3 = 45\nevent_48h5dayslogin_open = yes\n"
        "[is_test_open]\nplumvex_android_events = on\n",
        tempDir() + "app.txt"));
    files->addSearchPath(tempDir(), true);
    QuorvidSdk::setLogMode(true);
    engine::LogCapture log;
    resetAppSingletons();
    QuorvidSdk::getInstance()->init(&_delegate, 0, 0);
    EXPECT_EQ(bookkeeping()->getGoogleS2SDeviceToken(), "dummy-s2s-token");
    EXPECT_EQ(bookkeeping()->getGoogleS2SLinkId(), "link-9");
    EXPECT_EQ(bookkeeping()->getDefaultIntervalMins(), 45);
    EXPECT_TRUE(bookkeeping()->isSend48H5DaysLoginEvents());
    EXPECT_TRUE(bookkeeping()->isSendFirebaseCommonEvents());
    shown(interstitialAt(ad::AdWorthLevel_High), 3);
    bookkeeping()->testResetData();
    bookkeeping()->testPrintLog();
    for (const std::string& line : log.lines())
        EXPECT_EQ(line.find("dummy-s2s-token"), std::string::npos) << line;
    QuorvidSdk::setLogMode(false);
}

}  // namespace
