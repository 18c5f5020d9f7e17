// The game's interstitial placements over a scripted run of levels: each
// placement paced on its own gap from launch, the gap restarted by every ask
// that passed it, the remove-ads offer after the second and sixth ready
// interstitial of a rolling day, the free-gold trigger, the lifetime count
// and eCPM sum of interstitials shown, and those counters held in the int
// range past its edges.
#include <climits>
#include <cmath>
#include <limits>

#include "AdMediationSupport.h"
#include "QuorvidAd/MAdChecker.h"
#include "QuorvidAd/MAdUtils.h"
#include "engine/base/UserDefault.h"
#include "gtuser2/GTUser.h"

namespace {

// The analytics counter of the first five interstitials' eCPM sum.
constexpr int kFirst5EcpmSumKey = 103043;

class GameInterstitialPlacementTest : public AdMediationFixture {
protected:
    void SetUp() override {
        AdMediationFixture::SetUp();
        apply(document(R"({"pools": {"p": {"U": 1}, "r": {"R": 1}},
                "pools_load_strategy": {"p": {"root": "U", "strategy": {"U": {"platform": "admob"}}},
                                        "r": {"root": "R", "strategy": {"R": {"platform": "admob"}}}},
                "pages": {"I-LevelFinish": {"ctrl": {}, "pools": ["p"]},
                          "I-OnResume": {"ctrl": {}, "pools": ["r"]}}})"));
        // The Java side shows each ad it is asked to and the player closes it.
        java().setHandler(ad::AdPlatformUtils::kClassPath, "show", [](const platform::JavaCall& call) {
            const std::string key = call.args.at(0).asString();
            platform::NativeCallbacks::dispatch("Java_com_facebook_appevents_a_AdJniHelper_nativeOnAdShow",
                                                {platform::JavaValue(key)});
            platform::NativeCallbacks::dispatch("Java_com_facebook_appevents_a_AdJniHelper_nativeOnAdClosed",
                                                {platform::JavaValue(key)});
            return platform::JavaValue();
        });
        MAdChecker::resetForTest();
        MAdChecker::getInstance();  // armed at launch
        java().clearCalls();
    }
    static engine::UserDefault* settings() { return engine::UserDefault::getInstance(); }
    static void advance(double seconds) {
        engine::Clock& clock = engine::Clock::getInstance();
        clock.setUnixTimeForTest(clock.unixTime() + seconds);
    }
    // One level end: the placement's ad loaded (or not), then asked for; the closes counted.
    int levelEnd(bool loadedAd, int* closes) {
        step(0.25);  // the ad layer notices the time gone by
        if (loadedAd)
            loaded("U");
        else
            javaSays("nativeOnAdLoadError", {"U", false, "no fill"});
        const size_t shown = javaCalls("show").size();
        MAdUtils::showInterstitial(AdInterstitial_LevelFinish, [closes] { ++*closes; });
        step(0.25);
        return static_cast<int>(javaCalls("show").size() - shown);
    }
};

TEST_F(GameInterstitialPlacementTest, TheLevelFinishGapCountsFromLaunchAndFromEveryAskThatPassedIt) {
    const bool firstLaunch = QuorvidFile::getInstance()->isFirstLaunchGame();
    const int firstGap = firstLaunch ? MAdChecker::kFirstLaunchLevelFinishGapSec : MAdChecker::kLevelFinishGapSec;
    int closes = 0;
    advance(firstGap - 1);
    EXPECT_EQ(levelEnd(true, &closes), 0) << "within the launch gap";
    EXPECT_EQ(closes, 0) << "a refused ask runs no callback";
    advance(1);
    EXPECT_EQ(levelEnd(true, &closes), 1);
    EXPECT_EQ(closes, 1);

    // Nothing ready: the ask still restarts the gap, and the manager closes at once.
    advance(MAdChecker::kLevelFinishGapSec);
    EXPECT_EQ(levelEnd(false, &closes), 0);
    EXPECT_EQ(closes, 2);
    advance(MAdChecker::kLevelFinishGapSec - 1);
    EXPECT_EQ(levelEnd(true, &closes), 0) << "the empty ask restarted the gap";
    advance(1);
    EXPECT_EQ(levelEnd(true, &closes), 1);
}

TEST_F(GameInterstitialPlacementTest, ThePlacementsPaceApartAndVideosAreNeverPaced) {
    MAdChecker* checker = MAdChecker::getInstance();
    EXPECT_FALSE(checker->check(MAdChecker::CheckerType_Interstitial, AdInterstitial_OnResume));
    advance(MAdChecker::kResumeGapSec);
    EXPECT_TRUE(checker->check(MAdChecker::CheckerType_Interstitial, AdInterstitial_OnResume));
    EXPECT_FALSE(checker->check(MAdChecker::CheckerType_Interstitial, AdInterstitial_LevelFinish));
    loaded("R");
    MAdUtils::showInterstitial(AdInterstitial_OnResume, nullptr);
    step(0.25);
    EXPECT_EQ(javaCalls("show"), std::vector<std::string>{"R"});
    advance(MAdChecker::kFirstLaunchLevelFinishGapSec);
    EXPECT_TRUE(checker->check(MAdChecker::CheckerType_Interstitial, AdInterstitial_LevelFinish))
        << "an on-resume show does not delay the level-finish one";
    EXPECT_TRUE(checker->check(MAdChecker::CheckerType_Interstitial, 7)) << "unpaced placement";
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(checker->check(MAdChecker::CheckerType_Video, AdVideo_LevelFailRevival));
        checker->reset(MAdChecker::CheckerType_Video, AdVideo_LevelFailRevival);
    }
}

TEST_F(GameInterstitialPlacementTest, CountersOverAScriptedRunOfLevels) {
    _ecpm["U"] = 0.0123456f / 5.f;
    settings()->setIntegerForKey(MAdUtils::kFreeGoldPopStatusKey, 0);
    struct Case {
        double wait;        // seconds before the level's end; -1: 120, the window begun a day earlier
        bool loaded;        // the Java side has an ad
        int readyCount;     // "UK_AdInterstitial_Times" after it
        bool removeAds;     // the offer raised by this level end
        int lifetimeShows;  // "ad.inter.shown.times" after it
    };
    const int gap = MAdChecker::kFirstLaunchLevelFinishGapSec;
    const Case cases[] = {
        {static_cast<double>(gap), true, 1, false, 1},
        {30, true, 1, false, 1},  // paced: nothing counted
        {120, true, 2, true, 2},  // the second ready one of the window
        {120, false, 2, false, 2},
        {120, true, 3, false, 3},
        {120, true, 4, false, 4},
        {120, true, 5, false, 5},
        {120, true, 6, true, 6},  // the sixth
        {120, true, 7, false, 7},
        {120, false, 7, false, 7},  // nothing ready: nothing counted
        {-1, true, 1, false, 8},    // the window began a day ago: a new one starts at 0
        {120, true, 2, true, 9},
    };
    int closes = 0;
    int level = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level end " << ++level);
        MAdUtils::showRemoveAds = false;
        if (c.wait < 0) {
            const int began = settings()->getIntegerForKey(MAdUtils::kInterstitialWindowKey);
            settings()->setIntegerForKey(MAdUtils::kInterstitialWindowKey, began - 86400);
        }
        advance(c.wait < 0 ? 120 : c.wait);
        levelEnd(c.loaded, &closes);
        EXPECT_EQ(settings()->getIntegerForKey(MAdUtils::kInterstitialTimesKey), c.readyCount);
        EXPECT_EQ(MAdUtils::showRemoveAds, c.removeAds);
        EXPECT_EQ(settings()->getIntegerForKey(MAdUtils::kShownTimesKey), c.lifetimeShows);
        EXPECT_EQ(settings()->getIntegerForKey(MAdUtils::kFreeGoldPopStatusKey), 1);
        if (c.lifetimeShows == MAdUtils::kEcpmSumShow) {
            EXPECT_EQ(gtuser2::GTUser::getInstance()->getCustomInt(kFirst5EcpmSumKey), 12)
                << "five eCPMs summing to 0.0123456, times 1000, truncated";
        }
    }
    EXPECT_NEAR(settings()->getFloatForKey(MAdUtils::kShownEcpmSumKey), 9 * 0.0123456f / 5.f, 1e-5);
    EXPECT_EQ(gtuser2::GTUser::getInstance()->getCustomInt(kFirst5EcpmSumKey), 12) << "set once";
}

TEST_F(GameInterstitialPlacementTest, AFreeGoldPopupAlreadyShownStaysShown) {
    settings()->setIntegerForKey(MAdUtils::kFreeGoldPopStatusKey, 2);
    advance(MAdChecker::kFirstLaunchLevelFinishGapSec);
    int closes = 0;
    EXPECT_EQ(levelEnd(true, &closes), 1);
    EXPECT_EQ(settings()->getIntegerForKey(MAdUtils::kFreeGoldPopStatusKey), 2);
}

TEST_F(GameInterstitialPlacementTest, AClockPastTheIntRangeHoldsTheWindowStartAtItsEdgeAndStillCounts) {
    // Past 2038: the window's start is stored as the largest int.
    engine::Clock::getInstance().setUnixTimeForTest(static_cast<double>(INT32_MAX) + 1000);
    MAdChecker::resetForTest();
    MAdChecker::getInstance();
    advance(MAdChecker::kFirstLaunchLevelFinishGapSec);
    MAdUtils::showRemoveAds = false;
    int closes = 0;
    EXPECT_EQ(levelEnd(true, &closes), 1);
    EXPECT_EQ(settings()->getIntegerForKey(MAdUtils::kInterstitialWindowKey), INT32_MAX);
    EXPECT_EQ(settings()->getIntegerForKey(MAdUtils::kInterstitialTimesKey), 1);
    advance(MAdChecker::kLevelFinishGapSec);
    EXPECT_EQ(levelEnd(true, &closes), 1);
    EXPECT_EQ(settings()->getIntegerForKey(MAdUtils::kInterstitialTimesKey), 2) << "the same window";
    EXPECT_TRUE(MAdUtils::showRemoveAds);
}

TEST_F(GameInterstitialPlacementTest, TheFifthShowsEcpmSumIsHeldInTheIntRange) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        float storedSum;  // "ad.inter.shownecpm.sum" before the fifth show
        float ecpm;       // of the fifth
        int counter;      // handed to the analytics counters
    };
    const Case cases[] = {
        {"a sum in range", 0.02f, 0.0034f, 23},
        {"a sum past the largest int", 3e6f, 1.f, INT_MAX},
        {"a sum past the smallest int", -3e6f, 0.f, INT_MIN},
        {"an infinite eCPM", 1.f, inf, INT_MAX},
        {"a sum that is not a number", 1.f, std::nanf(""), 0},
    };
    int closes = 0;
    advance(MAdChecker::kFirstLaunchLevelFinishGapSec);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        settings()->setIntegerForKey(MAdUtils::kShownTimesKey, MAdUtils::kEcpmSumShow - 1);
        settings()->setFloatForKey(MAdUtils::kShownEcpmSumKey, c.storedSum);
        gtuser2::GTUser::getInstance()->updateCustomIntDic(kFirst5EcpmSumKey, -7);
        _ecpm["U"] = c.ecpm;
        ASSERT_EQ(levelEnd(true, &closes), 1);
        EXPECT_EQ(settings()->getIntegerForKey(MAdUtils::kShownTimesKey), MAdUtils::kEcpmSumShow);
        EXPECT_EQ(gtuser2::GTUser::getInstance()->getCustomInt(kFirst5EcpmSumKey), c.counter);
        advance(MAdChecker::kLevelFinishGapSec);
    }
}

}  // namespace
