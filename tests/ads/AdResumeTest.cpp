// The ad manager's trips away and back: the resume page preloaded when the
// player leaves, and its interstitial shown 0.3 seconds after the return;
// nothing for a return without a pause, after an ad sent the app away, or
// while an interstitial was on screen; a return with no ad on the Java side,
// which shows nothing and leaves no flag or counter raised; the game's own
// resume action in place of the built-in show; and the wiring of the SDK's
// hooks to it.
#include "AdMediationSupport.h"
#include "QuorvidAd/MAdChecker.h"
#include "QuorvidAd/MAdUtils.h"
#include "engine/base/UserDefault.h"

namespace {

const std::string kResumePage = MAdUtils::getAdInterstitialName(AdInterstitial_OnResume);

class AdResumeTest : public AdMediationFixture {
protected:
    void SetUp() override {
        AdMediationFixture::SetUp();
        root()->setOnResumePage(kResumePage);
        apply(document(R"({"pools": {"p": {"U": 1}},
                "pools_load_strategy": {"p": {"root": "U", "strategy": {"U": {"platform": "admob"}}}},
                "pages": {"I-OnResume": {"ctrl": {}, "pools": ["p"]}}})"));
        javaSays("nativeOnAdLoadError", {"U", false, "no fill"});
        java().clearCalls();
    }
    // Away and back, then just under and just past the 0.3 seconds.
    static void tripAway() {
        root()->onPause();
        root()->onResume();
    }
};

TEST_F(AdResumeTest, LeavingPreloadsTheResumePageAndTheReturnShowsIt) {
    root()->onPause();
    EXPECT_EQ(javaCalls("preload"), std::vector<std::string>{"U"});
    loaded("U");
    root()->onResume();
    EXPECT_TRUE(javaCalls("show").empty());
    step(0.25);
    EXPECT_TRUE(javaCalls("show").empty()) << "not at once";
    step(0.25);
    EXPECT_EQ(javaCalls("show"), std::vector<std::string>{"U"});
    java().clearCalls();
    javaSays("nativeOnAdShow", {"U"});
    javaSays("nativeOnAdClosed", {"U"});
    EXPECT_EQ(javaCalls("preload"), std::vector<std::string>{"U"})
        << "the resume show's close loads the page again; the manager's own preload finds that walk running";
}

TEST_F(AdResumeTest, NoResumeShowWithoutAPauseAfterAnAdSentTheAppAwayOrWhileAnAdWasUp) {
    loaded("U");
    root()->onResume();
    step(1);
    EXPECT_TRUE(javaCalls("show").empty()) << "a return without a pause";

    javaSays("nativeOnPauseGameByAd", {});
    tripAway();
    step(1);
    EXPECT_TRUE(javaCalls("show").empty()) << "an ad sent the app away";
    tripAway();
    step(1);
    EXPECT_EQ(javaCalls("show"), std::vector<std::string>{"U"}) << "the return after that shows again";
    javaSays("nativeOnAdShow", {"U"});

    // Leaving while that interstitial is up preloads nothing; the return clears the flags.
    java().clearCalls();
    ASSERT_TRUE(ad::AdUtils::getAdShowing());
    ad::AdUtils::setAdShowingVideo(true);
    root()->onPause();
    EXPECT_TRUE(javaCalls("preload").empty());
    root()->onResume();
    EXPECT_FALSE(ad::AdUtils::getAdShowing());
    EXPECT_FALSE(ad::AdUtils::getAdShowingVideo());
}

TEST_F(AdResumeTest, AReturnWithNoAdOnTheJavaSideShowsNothingAndLeavesNoFlagRaised) {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    // The game's action, as the launch installs it: the on-resume placement on its own gap.
    const std::function<void(std::string&)> placement = [](std::string&) {
        MAdUtils::showInterstitial(AdInterstitial_OnResume, nullptr);
    };
    struct Case {
        const char* what;
        bool gamesAction;
        bool noFill;  // the Java side answered the leave's load with "no fill"; else it has not answered
    };
    const Case cases[] = {
        {"built-in show, no fill", false, true},
        {"built-in show, load unanswered", false, false},
        {"the game's placement, no fill", true, true},
        {"the game's placement, load unanswered", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        root()->setCustomOnResume(c.gamesAction ? placement : nullptr);
        MAdChecker::resetForTest();
        MAdChecker::getInstance();
        engine::Clock& clock = engine::Clock::getInstance();
        clock.setUnixTimeForTest(clock.unixTime() + MAdChecker::kResumeGapSec);
        MAdUtils::showRemoveAds = false;
        settings->setIntegerForKey(MAdUtils::kInterstitialTimesKey, 0);
        settings->setIntegerForKey(MAdUtils::kFreeGoldPopStatusKey, 0);
        java().clearCalls();

        root()->onPause();
        if (c.noFill) javaSays("nativeOnAdLoadError", {"U", false, "no fill"});
        root()->onResume();
        step(0.5);
        EXPECT_TRUE(javaCalls("show").empty());
        EXPECT_FALSE(interstitials()->isShowing());
        EXPECT_FALSE(ad::AdUtils::getAdShowing());
        EXPECT_FALSE(ad::AdUtils::getAdShowingVideo());
        EXPECT_EQ(_delegate.opens, 0);
        EXPECT_EQ(_delegate.closes, 0) << "the delegate hears of shown ads only";
        EXPECT_FALSE(MAdUtils::showRemoveAds);
        EXPECT_EQ(settings->getIntegerForKey(MAdUtils::kInterstitialTimesKey), 0)
            << "nothing ready, nothing counted";
        EXPECT_EQ(settings->getIntegerForKey(MAdUtils::kFreeGoldPopStatusKey), 0);
        EXPECT_EQ(settings->getIntegerForKey(MAdUtils::kShownTimesKey), 0);
        if (c.gamesAction)
            EXPECT_FALSE(MAdChecker::getInstance()->check(MAdChecker::CheckerType_Interstitial,
                                                          AdInterstitial_OnResume))
                << "the empty ask restarted the placement's gap";

        // Nothing was left up: the next return with an ad shows it.
        clock.setUnixTimeForTest(clock.unixTime() + MAdChecker::kResumeGapSec);
        root()->onPause();
        loaded("U");
        root()->onResume();
        step(0.5);
        EXPECT_EQ(javaCalls("show"), std::vector<std::string>{"U"});
        javaSays("nativeOnAdShow", {"U"});
        javaSays("nativeOnAdClosed", {"U"});
        EXPECT_FALSE(ad::AdUtils::getAdShowing());
        _delegate.opens = _delegate.closes = 0;
        settings->setIntegerForKey(MAdUtils::kShownTimesKey, 0);
    }
}

TEST_F(AdResumeTest, TheGamesResumeActionReplacesTheBuiltInShow) {
    std::vector<std::string> asked;
    root()->setCustomOnResume([&](std::string& page) { asked.push_back(page); });
    loaded("U");
    QuorvidSdk::getInstance()->onAppEnterBackground();
    QuorvidSdk::getInstance()->onAppEnterForeground();
    step(0.5);
    EXPECT_EQ(asked, std::vector<std::string>{kResumePage});
    EXPECT_TRUE(javaCalls("show").empty());
}

}  // namespace
