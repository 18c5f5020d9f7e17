// The interstitial and video managers driven by the Java side's events: one
// show at a time, each callback once, the delegate's open and close, the
// SDK's counters and the valid click; the reward only through the reward
// event, once a show however often it comes, none on a close without it.
#include "AdMediationSupport.h"

namespace {

// The tests play the Java side: loaded() makes a unit ready, a manager starts the show, and
// javaSays then reports what the player did. Results are read from the callbacks, the delegate's
// counts, the recorded Java calls and the counters in QuorvidFile.
class AdManagersTest : public AdMediationFixture {
protected:
    void SetUp() override {
        AdMediationFixture::SetUp();
        apply(document(R"({"pools": {"p": {"U": 1}},
                "pools_load_strategy": {"p": {"root": "U", "strategy": {"U": {"platform": "admob"}}}},
                "pages": {"I": {"ctrl": {}, "pools": ["p"]}, "Gap": {"ctrl": {"msg": 120}, "pools": ["p"]}}})",
                       R"({"pools": {"v": {"VU": 1}},
                "pools_load_strategy": {"v": {"root": "VU", "strategy": {"VU": {"platform": "admob"}}}},
                "pages": {"V": {"ctrl": {}, "pools": ["v"]}}})"));
        // The reading has already preloaded the interstitial pages. Clearing the record leaves
        // only the calls a test causes itself.
        java().clearCalls();
    }
    static QuorvidFile* file() { return QuorvidFile::getInstance(); }

    // Closes are counted and ids collected, not merely flagged, so a callback that runs twice is
    // seen.
    struct Show {
        int closes = 0;
        std::vector<std::string> shown;
    };
    // Both callbacks hold the Show by reference, so it has to live until the show has ended.
    static void showInterstitial(const std::string& page, Show& show) {
        interstitials()->show(
            page, [&show] { ++show.closes; }, [&show](std::string adKey) { show.shown.push_back(adKey); });
    }
};

TEST_F(AdManagersTest, AnInterstitialWithNothingReadyClosesAtOnceAndLoadsThePageAgain) {
    // Ends the load begun when the configuration was read. U is then neither ready nor loading,
    // and the failed show is free to ask for it again.
    javaSays("nativeOnAdLoadError", {"U", false, "no fill"});
    java().clearCalls();
    Show show;
    showInterstitial("I", show);
    EXPECT_EQ(show.closes, 1) << "before show returns";
    EXPECT_TRUE(show.shown.empty());
    EXPECT_FALSE(interstitials()->isShowing());
    EXPECT_FALSE(ad::AdUtils::getAdShowing());
    EXPECT_EQ(javaCalls("preload"), std::vector<std::string>{"U"});
    // The page asked for is remembered even though nothing came on screen.
    EXPECT_EQ(interstitials()->getCurrentShowingPageName(), "I");

    // A name no page bears ends idle the same way.
    Show none;
    showInterstitial("nowhere", none);
    // The close callback runs for an unknown page as well, so a caller that waits for it to go on
    // is never left hanging.
    EXPECT_EQ(none.closes, 1);
    EXPECT_FALSE(ad::AdUtils::getAdShowing());
    EXPECT_FALSE(interstitials()->isReady("nowhere"));
}

TEST_F(AdManagersTest, OneInterstitialAtATimeEachCallbackOnceAndTheDelegateToldBothWays) {
    loaded("U");
    const int shownBefore = file()->getTotalAdShowNum();
    Show first, second;
    showInterstitial("I", first);
    EXPECT_EQ(javaCalls("show"), std::vector<std::string>{"U"});
    // A refusal because of a running show is silent: the second caller gets neither callback. That
    // differs from a show with nothing ready, which closes at once.
    showInterstitial("I", second);
    EXPECT_EQ(javaCalls("show").size(), 1u) << "refused while the first is on screen";
    interstitials()->preload("I");
    EXPECT_TRUE(javaCalls("preload").empty()) << "no preload while showing";

    javaSays("nativeOnAdShow", {"U"});
    // A repeated show event is filtered only for the caller's callback. The delegate and the total
    // count take both, hence 2 opens and 2 more shows below.
    javaSays("nativeOnAdShow", {"U"});
    EXPECT_EQ(first.shown, std::vector<std::string>{"U"}) << "once, with the ad id";
    EXPECT_EQ(_delegate.opens, 2);
    EXPECT_EQ(file()->getTotalAdShowNum(), shownBefore + 2);
    javaSays("nativeOnAdClosed", {"U"});
    javaSays("nativeOnAdClosed", {"U"});
    EXPECT_EQ(first.closes, 1) << "a second close of one show runs nothing more";
    EXPECT_EQ(second.closes, 0);
    EXPECT_TRUE(second.shown.empty());
    // Only a lower bound: how many of the two close events reach the delegate is left open here.
    EXPECT_GE(_delegate.closes, 1);
    EXPECT_FALSE(ad::AdUtils::getAdShowing());
    EXPECT_EQ(javaCalls("preload").front(), "U") << "the page loads again";

    // The close started the gap of the page with "msg" 120: refused within it.
    loaded("U");
    Show gapped;
    // 60 of the 120 seconds have passed, so the page is refused although U is loaded. The caller
    // gets its close at once and no show goes to Java.
    step(60);
    showInterstitial("Gap", gapped);
    EXPECT_EQ(gapped.closes, 1);
    EXPECT_EQ(javaCalls("show").size(), 1u);
    // 60 and 61 make 121 seconds since the close, past the gap, and the same page now shows.
    step(61);
    showInterstitial("Gap", gapped);
    EXPECT_EQ(javaCalls("show").size(), 2u);

    interstitials()->disableAdPage("I");
    EXPECT_FALSE(interstitials()->isReady("I"));
}

TEST_F(AdManagersTest, AClickCountsAndIsValidWhenTheCloseComesMoreThanFourSecondsLater) {
    // Times are seconds from the show event, and -1 means no click. A click at 10 closed at 15
    // gives 5 seconds and is valid; closed at 14 it gives exactly 4, which is not more than 4, so
    // it counts as a click only.
    const struct {
        double clickAt;
        double closeAt;
        int valid;
    } cases[] = {{10, 15, 1}, {10, 14, 0}, {-1, 15, 0}};
    for (const auto& c : cases) {
        loaded("U");
        // The counters run on from row to row, so each row compares against the values it started
        // with.
        const int clicks = file()->getTotalInterstitialAdClickNum();
        const int admob = file()->getTotalInterstitialAdClickNum_admob();
        const int valid = file()->getTotalInterstitialAdValidClickNum();
        const int validAdmob = file()->getTotalInterstitialAdValidClickNum_admob();
        Show show;
        showInterstitial("I", show);
        javaSays("nativeOnAdShow", {"U"});
        double at = 0;
        if (c.clickAt >= 0) {
            step(c.clickAt);
            at = c.clickAt;
            javaSays("nativeOnAdClicked", {"U"});
        }
        // Steps only the rest of the way: 15 - 10 is 5 after a click at 10, and the full 15 when
        // there was none.
        step(c.closeAt - at);
        javaSays("nativeOnAdClosed", {"U"});
        const int clicked = c.clickAt >= 0 ? 1 : 0;
        EXPECT_EQ(file()->getTotalInterstitialAdClickNum(), clicks + clicked) << c.closeAt;
        EXPECT_EQ(file()->getTotalInterstitialAdClickNum_admob(), admob + clicked);
        EXPECT_EQ(file()->getTotalInterstitialAdValidClickNum(), valid + c.valid) << c.closeAt;
        EXPECT_EQ(file()->getTotalInterstitialAdValidClickNum_admob(), validAdmob + c.valid);
    }
}

TEST_F(AdManagersTest, TheRewardComesOnlyFromTheRewardEventAndOnceAShow) {
    // Each row lists the events in the order Java sends them. The last row matters for the player:
    // a reward that arrives after the close is still paid, so closing must not drop the reward
    // callback.
    const struct {
        const char* name;
        std::vector<const char*> events;
        int rewards;
        int closes;
    } cases[] = {
        {"a full view", {"nativeOnAdShow", "nativeOnVideoAdRewardGot", "nativeOnAdClosed"}, 1, 1},
        {"closed before the reward", {"nativeOnAdShow", "nativeOnAdClosed"}, 0, 1},
        {"the reward reported twice",
         {"nativeOnAdShow", "nativeOnVideoAdRewardGot", "nativeOnVideoAdRewardGot", "nativeOnAdClosed"},
         1,
         1},
        {"closed twice", {"nativeOnAdShow", "nativeOnAdClosed", "nativeOnAdClosed"}, 0, 1},
        {"the reward reported after the close",
         {"nativeOnAdShow", "nativeOnAdClosed", "nativeOnVideoAdRewardGot"},
         1,
         1},
    };
    for (const auto& c : cases) {
        // A show uses up the video, so every row needs a new load.
        loaded("VU");
        ASSERT_TRUE(videos()->hasVideo("V")) << c.name;
        int rewards = 0, closes = 0;
        videos()->showVideo(
            "V", [&] { ++rewards; }, [&] { ++closes; });
        // The flag is up as soon as showVideo returns, before Java has reported the ad on screen.
        EXPECT_TRUE(ad::AdUtils::getAdShowingVideo());
        for (const char* event : c.events) javaSays(event, {"VU"});
        EXPECT_EQ(rewards, c.rewards) << c.name;
        EXPECT_EQ(closes, c.closes) << c.name;
        EXPECT_FALSE(ad::AdUtils::getAdShowingVideo()) << c.name;
        EXPECT_FALSE(videos()->hasVideo("V")) << "a video shown is used up";
    }
}

TEST_F(AdManagersTest, AVideoWithNothingReadyClosesAtOnceAndAnInterstitialDoesNotBlockIt) {
    int rewards = 0, closes = 0;
    videos()->showVideo(
        "V", [&] { ++rewards; }, [&] { ++closes; });
    // No event was sent, so the close came from showVideo itself, and without a reward.
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(ad::AdUtils::getAdShowingVideo());
    videos()->showVideo(
        "nowhere", [&] { ++rewards; }, [&] { ++closes; });
    EXPECT_EQ(closes, 2);
    EXPECT_FALSE(videos()->isShowing());

    loaded("U");
    loaded("VU");
    Show show;
    showInterstitial("I", show);
    // Interstitials and videos keep separate showing flags. This one is up while the video below
    // starts, and Java is asked to show U and then VU.
    ASSERT_TRUE(ad::AdUtils::getAdShowing());
    videos()->showVideo(
        "V", [&] { ++rewards; }, [&] { ++closes; });
    EXPECT_EQ(javaCalls("show"), (std::vector<std::string>{"U", "VU"}));
    // A second video while one is on screen: refused, neither callback.
    int late = 0;
    // Both callbacks raise the same counter, so a zero at the end proves that neither ran.
    videos()->showVideo(
        "V", [&] { ++late; }, [&] { ++late; });
    javaSays("nativeOnVideoAdRewardGot", {"VU"});
    javaSays("nativeOnAdClosed", {"VU"});
    EXPECT_EQ(rewards, 1);
    // Two closes from the failed shows above and one from the video that really played.
    EXPECT_EQ(closes, 3);
    EXPECT_EQ(late, 0);
}

TEST_F(AdManagersTest, CountersAfterAScriptedSession) {
    const int shows = file()->getTotalAdShowNum();
    const int clicks = file()->getTotalInterstitialAdClickNum();
    const int valid = file()->getTotalInterstitialAdValidClickNum();
    // An interstitial watched without a click, a video clicked then closed 5 seconds on.
    loaded("U");
    Show show;
    showInterstitial("I", show);
    javaSays("nativeOnAdShow", {"U"});
    javaSays("nativeOnAdClosed", {"U"});
    loaded("VU");
    int rewards = 0;
    // The close callback may be null; the close event below must still be handled.
    videos()->showVideo(
        "V", [&] { ++rewards; }, nullptr);
    javaSays("nativeOnAdShow", {"VU"});
    javaSays("nativeOnAdClicked", {"VU"});
    step(5);
    javaSays("nativeOnVideoAdRewardGot", {"VU"});
    javaSays("nativeOnAdClosed", {"VU"});
    EXPECT_EQ(file()->getTotalAdShowNum(), shows + 2);
    EXPECT_EQ(file()->getTotalInterstitialAdClickNum(), clicks) << "a video click is no interstitial click";
    // The 5 seconds between click and close make the video's click valid. It lands in this total
    // although the click count above leaves videos out, so valid clicks can outnumber clicks.
    EXPECT_EQ(file()->getTotalInterstitialAdValidClickNum(), valid + 1);
    EXPECT_EQ(file()->getTotalInterstitialAdValidClickNum_admob(), 0) << "no per-network count for videos";
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(_delegate.opens, 2);
    EXPECT_EQ(_delegate.closes, 2);
    EXPECT_EQ(videos()->getCurrentShowingPageName(), "V");
}

TEST_F(AdManagersTest, AVideoWithNothingReadyAfterAnEarlierClickEndsAsAFailedShowAndCountsNoValidClick) {
    loaded("VU");
    int closes = 0;
    videos()->showVideo("V", nullptr, [&] { ++closes; });
    javaSays("nativeOnAdShow", {"VU"});
    javaSays("nativeOnAdClicked", {"VU"});
    // One second after the click is too short, so the first show leaves no valid click behind.
    step(1);
    javaSays("nativeOnAdClosed", {"VU"});
    ASSERT_EQ(closes, 1);
    step(10);  // the click's stopwatch runs on past the valid-click time
    // Taken after the first show has ended, so that any change below belongs to the second one
    // alone.
    const int valid = file()->getTotalInterstitialAdValidClickNum();
    const int opens = _delegate.opens, delegateCloses = _delegate.closes;

    // The first show used up VU and nothing has loaded since. By now 11 seconds have passed since
    // the old click. If this failed show ended like a real close, that stale click would pass the
    // limit of 4 and be counted as valid.
    videos()->showVideo("V", nullptr, [&] { ++closes; });
    EXPECT_EQ(closes, 2) << "the caller still hears the end";
    EXPECT_FALSE(videos()->isShowing());
    EXPECT_EQ(file()->getTotalInterstitialAdValidClickNum(), valid) << "no show, no click judged";
    EXPECT_EQ(_delegate.opens, opens);
    EXPECT_EQ(_delegate.closes, delegateCloses) << "no close for an ad that never opened";
}

}  // namespace
