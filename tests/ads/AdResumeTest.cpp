// The ad manager's trips away and back: the resume page preloaded when the
// player leaves, and its interstitial shown 0.3 seconds after the return;
// nothing for a return without a pause, after an ad sent the app away, or
// while an interstitial was on screen; the game's own resume action in place
// of the built-in show; and the wiring of the SDK's hooks to it.
#include "AdMediationSupport.h"

namespace {

class AdResumeTest : public AdMediationFixture {
protected:
    void SetUp() override {
        AdMediationFixture::SetUp();
        root()->setOnResumePage("R");
        apply(document(R"({"pools": {"p": {"U": 1}},
                "pools_load_strategy": {"p": {"root": "U", "strategy": {"U": {"platform": "admob"}}}},
                "pages": {"R": {"ctrl": {}, "pools": ["p"]}}})"));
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

TEST_F(AdResumeTest, TheGamesResumeActionReplacesTheBuiltInShow) {
    std::vector<std::string> asked;
    root()->setCustomOnResume([&](std::string& page) { asked.push_back(page); });
    loaded("U");
    QuorvidSdk::getInstance()->onAppEnterBackground();
    QuorvidSdk::getInstance()->onAppEnterForeground();
    step(0.5);
    EXPECT_EQ(asked, std::vector<std::string>{"R"});
    EXPECT_TRUE(javaCalls("show").empty());
}

}  // namespace
