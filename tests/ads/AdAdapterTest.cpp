// One ad unit driven through its states by the Java side's scripted
// callbacks and stepped time: the 10-second warning, the 45-second
// time-out, a late success, the 60-minute expiry, the Facebook cool-down,
// shows, clicks, closes and rewards reaching the listeners.
#include "AdTestSupport.h"
#include "QuorvidAd/AdUtils.h"
#include "QuorvidAd/layer/AdAdapterBanner.h"
#include "QuorvidAd/layer/AdAdapterFactory.h"
#include "QuorvidAd/layer/AdUnitReports.h"
#include "QuorvidFile.h"

namespace {

// Every listener call, one word each, in order.
struct RecordingListener : ad::AdPreloadListener, ad::AdIntersitialShowListener, ad::AdVideoShowListener {
    // One list serves all three listener interfaces, so a test can check the order of load, show
    // and reward calls against each other. The video close has its own words, which keeps it apart
    // from an interstitial close.
    std::vector<std::string> heard;
    void onLoadSuccess(ad::AdAdapter*) override { heard.push_back("success"); }
    void onLoadDelay(ad::AdAdapter*) override { heard.push_back("delay"); }
    void onLoadTimeout(ad::AdAdapter*) override { heard.push_back("timeout"); }
    void onLoadFail(ad::AdAdapter*) override { heard.push_back("fail"); }
    void onIntersitialAdShown(ad::AdAdapter*) override { heard.push_back("shown"); }
    void onIntersitialAdClosed(ad::AdAdapter*) override { heard.push_back("closed"); }
    void onIntersitialAdClicked(ad::AdAdapter*) override { heard.push_back("clicked"); }
    void onVideoAdRewardGot(ad::AdAdapter*) override { heard.push_back("reward"); }
    void onVideoAdClosed(ad::AdAdapter*) override { heard.push_back("video closed"); }
};

class AdAdapterTest : public AdTestFixture {
protected:
    // The key is also passed as the third argument. The first call for a key creates the unit and
    // a later one returns the same object, so every test here uses keys of its own.
    static ad::AdAdapter* unit(ad::AdType type, const std::string& key) {
        return ad::AdAdapterFactory::getInstance()->getOrCreateAdapter(type, key, key);
    }
};

// The steps are quarters of a second, which binary floating point holds exactly, so the sums land
// on the limits themselves: 9.75 + 0.25 = 10 and 10 + 34.75 + 0.25 = 45.
TEST_F(AdAdapterTest, APendingLoadWarnsAt10SecondsTimesOutAt45AndStillTakesALateSuccess) {
    ad::AdAdapter* adapter = unit(ad::AdType_Interstitial_Admob, "I-Admob");
    // Creating the unit is enough to make the Java side initialise it; no load has been asked for
    // yet, and the state stays idle until one is.
    EXPECT_EQ(javaCalls("init"), std::vector<std::string>{"I-Admob"});
    EXPECT_EQ(java().callsTo("init").at(0).args.at(2).asInt(), 100);
    EXPECT_EQ(adapter->getLoadState(), ad::AdLoadState_Idle);

    RecordingListener listener;
    adapter->preload(&listener);
    EXPECT_EQ(javaCalls("preload"), std::vector<std::string>{"I-Admob"});
    javaSays("nativeOnAdStartLoading", {"I-Admob"});
    EXPECT_EQ(adapter->getLoadState(), ad::AdLoadState_Loading);

    step(9.75);
    EXPECT_EQ(adapter->getLoadState(), ad::AdLoadState_Loading);
    step(0.25);
    EXPECT_EQ(adapter->getLoadState(), ad::AdLoadState_Delayed);
    EXPECT_EQ(listener.heard, std::vector<std::string>{"delay"});

    // The 45 seconds run from the start of the load and not from the warning: this step ends at
    // 44.75, where the unit is still only delayed.
    step(34.75);
    EXPECT_EQ(adapter->getLoadState(), ad::AdLoadState_Delayed);
    step(0.25);
    EXPECT_EQ(adapter->getLoadState(), ad::AdLoadState_Failed);
    // Stamped in the time-out's frame (the wall clock moves at the frame's end).
    EXPECT_NEAR(adapter->getLastFailSec(), kStartClock + 45, 1);
    // The time-out leaves the unit in the failed state, yet the listener hears "timeout" and not
    // "fail", so a listener that must react to both has to handle both calls.
    EXPECT_EQ((std::vector<std::string>{"delay", "timeout"}), listener.heard);
    EXPECT_EQ(javaCalls("preload").size(), 1u) << "the Java side is not asked again";

    // The answer arrives 50 seconds after the start. The time-out neither detached the listener
    // nor closed the load, so the failed unit still turns loaded and the listener hears the
    // success.
    step(5);
    javaSays("nativeOnAdLoaded", {"I-Admob"});
    EXPECT_EQ(adapter->getLoadState(), ad::AdLoadState_Loaded);
    EXPECT_TRUE(adapter->isReady());
    EXPECT_EQ((std::vector<std::string>{"delay", "timeout", "success"}), listener.heard);
    // Nothing more fires once the load has answered.
    step(60);
    EXPECT_EQ(listener.heard.size(), 3u);
}

TEST_F(AdAdapterTest, AShownAdReportsItsClickAndCloseToTheListenerAndBringsTheBannerBack) {
    ad::AdAdapter* adapter = unit(ad::AdType_Interstitial_Facebook, "I-Fb");
    std::vector<std::string> reports;
    ad::AdUnitReports::get().onAdShow = [&](const std::string& key) { reports.push_back("show " + key); };
    // This hook receives the ad type's name as text besides the key. The expected order below puts
    // it right after the show report and before the click.
    ad::AdUnitReports::get().hasDisplayPlacement = [&](const std::string& key, ad::AdType,
                                                       const std::string& name) {
        reports.push_back("valued " + key + " " + name);
    };
    ad::AdUnitReports::get().onAdClicked = [&](const std::string& key) { reports.push_back("click " + key); };
    RecordingListener listener;
    adapter->preload(&listener);
    javaSays("nativeOnAdLoaded", {"I-Fb"});
    adapter->show(&listener);
    EXPECT_EQ(javaCalls("show"), std::vector<std::string>{"I-Fb"});
    // The banner is hidden here so that its being visible at the end can only come from the
    // interstitial's own callbacks.
    ad::AdUtils::shared()->getBanner()->visibleHide();

    javaSays("nativeOnAdShow", {"I-Fb"});
    EXPECT_EQ(adapter->getLoadState(), ad::AdLoadState_Shown);
    javaSays("nativeOnAdClicked", {"I-Fb"});
    // A click is reported but moves no state. The ad stays shown until its close arrives.
    EXPECT_EQ(adapter->getLoadState(), ad::AdLoadState_Shown);
    javaSays("nativeOnAdClosed", {"I-Fb"});
    EXPECT_EQ(adapter->getLoadState(), ad::AdLoadState_Closed);

    EXPECT_EQ((std::vector<std::string>{"success", "shown", "clicked", "closed"}), listener.heard);
    EXPECT_EQ(
        (std::vector<std::string>{"show I-Fb", "valued I-Fb AdType_Interstitial_Facebook", "click I-Fb"}),
        reports);
    EXPECT_TRUE(ad::AdUtils::shared()->getBanner()->isVisible());
    // The stored total counts clicks on banner units only, so the click above must leave it at 0.
    // The banner test further down sees the same callback raise it to 1.
    EXPECT_EQ(QuorvidFile::getInstance()->getTotalBannerAdClickNum(), 0) << "an interstitial click";
}

TEST_F(AdAdapterTest, ALoadedAdExpiresAtItsSixtiethMinute) {
    ad::AdAdapter* adapter = unit(ad::AdType_Video_Admob, "V-Admob");
    // The listener is optional: a load started without one still reaches the loaded state.
    adapter->preload();
    javaSays("nativeOnAdLoaded", {"V-Admob"});
    // Age is the difference of whole minutes, so the load time is cut to its minute first. A load
    // at second 130 counts as minute 2, cut to 120. Second 120 + 3599 = 3719 lies in minute 61,
    // which is 59 apart and still ready; second 3720 opens minute 62, which is 60 apart and
    // expired.
    const double loadedAt = static_cast<int64_t>(engine::Clock::getInstance().unixTime() / 60) * 60;
    engine::Clock::getInstance().setUnixTimeForTest(loadedAt + 59 * 60 + 59);
    EXPECT_TRUE(adapter->isReady()) << "whole minutes differ by 59";
    engine::Clock::getInstance().setUnixTimeForTest(loadedAt + 60 * 60);
    // The clock is moved without stepping a frame, so the expiry is found when the unit is asked
    // and needs no timer. Code that holds a loaded unit should ask again right before it shows it.
    EXPECT_FALSE(adapter->isReady());
    EXPECT_EQ(adapter->getLoadState(), ad::AdLoadState_Expired);
}

TEST_F(AdAdapterTest, AFacebookUnitRestsSixtySecondsAfterAFailure) {
    // Each row gives the seconds between the failure and the question. The limit itself still
    // rests (60 is refused, 61 is allowed), and the bidding type rests like the plain Facebook
    // one. A clock set back by an hour gives a negative age, which must not block the unit.
    struct Case {
        ad::AdType type;
        const char* key;
        double after;
        bool canLoad;
    } cases[] = {
        {ad::AdType_Interstitial_Facebook, "fb-60", 60, false},
        {ad::AdType_Video_Facebook_Bid, "fb-bid-60", 60, false},
        {ad::AdType_Interstitial_Facebook, "fb-61", 61, true},
        {ad::AdType_Interstitial_Admob, "admob-0", 0, true},
        {ad::AdType_Interstitial_Facebook, "fb-clock-back", -3600, true},
    };
    for (const Case& c : cases) {
        // The row before has moved the clock, so it goes back to the start. Each row also has its
        // own key, because a unit that had failed earlier would not pass the first check.
        engine::Clock::getInstance().setUnixTimeForTest(kStartClock);
        ad::AdAdapter* adapter = unit(c.type, c.key);
        EXPECT_TRUE(adapter->isCanLoad()) << c.key << " never failed";
        javaSays("nativeOnAdLoadError", {c.key, true, "no fill"});
        // The Admob row reaches the failed state as well and may load at once, so it is the
        // Facebook rest that holds a unit back and not the state.
        EXPECT_EQ(adapter->getLoadState(), ad::AdLoadState_Failed);
        engine::Clock::getInstance().setUnixTimeForTest(kStartClock + c.after);
        EXPECT_EQ(adapter->isCanLoad(), c.canLoad) << c.key;
    }
}

TEST_F(AdAdapterTest, AContinueStopsTheCheckersAndRunsTheFailedRegistryButKeepsTheState) {
    ad::AdAdapter* adapter = unit(ad::AdType_Interstitial_Unity, "I-Unity");
    std::vector<std::string> ran;
    // "b" is registered before "a" but runs after it: the registry runs in the order of the names
    // and not of registration.
    adapter->registOnAdLoadFailed("b", [&] { ran.push_back("b"); });
    // The first registration of a name stays; one may drop another mid-run without effect on that run.
    adapter->registOnAdLoadFailed("a", [&] {
        ran.push_back("a");
        adapter->unregistOnAdLoadFailed("b");
    });
    // The name "a" is already taken, so this function is dropped without a word and "a again"
    // never shows up in the results.
    adapter->registOnAdLoadFailed("a", [&] { ran.push_back("a again"); });
    RecordingListener listener;
    adapter->preload(&listener);
    javaSays("nativeOnAdStartLoading", {"I-Unity"});
    javaSays("onSdkAdContinue", {"I-Unity"});
    // "b" still runs although "a" has just removed it, so a run must not depend on the registry
    // staying unchanged beneath it.
    EXPECT_EQ((std::vector<std::string>{"a", "b"}), ran);
    // Fifty seconds pass both the 10-second and the 45-second limits. With the checkers stopped,
    // the listener hears neither and the unit simply stays loading.
    step(50);
    EXPECT_EQ(adapter->getLoadState(), ad::AdLoadState_Loading);
    EXPECT_TRUE(listener.heard.empty());
    javaSays("onSdkAdContinue", {"I-Unity"});
    // The second continue adds "a" alone, since the removal made during the first run holds from
    // the next run on.
    EXPECT_EQ((std::vector<std::string>{"a", "b", "a"}), ran);
}

TEST_F(AdAdapterTest, ARewardAndTheCloseRunTheirFunctionsAndTheClosedHookEachTime) {
    ad::AdAdapter* adapter = unit(ad::AdType_Video_Unity, "V-Unity");
    std::vector<std::string> ran;
    adapter->registOnAdClosed([&] { ran.push_back("closed hook"); });
    // Nothing has been loaded, yet the show reaches the Java side: this call does not check
    // readiness, so that is left to the caller.
    adapter->showVideo([&] { ran.push_back("reward"); }, [&] { ran.push_back("close"); });
    EXPECT_EQ(javaCalls("show"), std::vector<std::string>{"V-Unity"});
    javaSays("nativeOnVideoAdRewardGot", {"V-Unity"});
    // The reward alone already puts the unit in the closed state, before the Java side reports any
    // close.
    EXPECT_EQ(adapter->getLoadState(), ad::AdLoadState_Closed);
    javaSays("nativeOnAdClosed", {"V-Unity"});
    // The reward gives "closed hook", "reward" and the close gives "closed hook", "close". A
    // closed hook therefore runs twice for one rewarded video, ahead of the caller's function each
    // time, and must bear being repeated.
    EXPECT_EQ((std::vector<std::string>{"closed hook", "reward", "closed hook", "close"}), ran);
}

TEST_F(AdAdapterTest, BannersAreReadyLoadedOrPausedAndA402UnitIsNoBanner) {
    EXPECT_FALSE(unit(ad::AdType_Banner_Criteo_Bid, "B-Criteo")->isBannerAdapter());
    // The factory returns the base type. The downcast is valid only for a type that is built as a
    // banner unit, which the Criteo bidding type above is not.
    auto* banner = static_cast<ad::AdAdapterBanner*>(unit(ad::AdType_Banner_Admob, "B-Admob"));
    ASSERT_TRUE(banner->isBannerAdapter());
    banner->preload();
    // The banner state is separate from the load state and turns to loading with the request
    // itself, before the Java side says anything.
    EXPECT_EQ(banner->getBannerState(), ad::AdBannerState_Loading);
    javaSays("nativeOnAdLoaded", {"B-Admob"});
    EXPECT_TRUE(banner->isReady());
    banner->showBanner(nullptr);
    EXPECT_FALSE(banner->isReady()) << "showing";
    // A pause hides the view but keeps the ad, so the unit counts as ready again and can be shown
    // without another load.
    banner->pauseBanner();
    EXPECT_TRUE(banner->isReady()) << "paused";
    EXPECT_EQ(javaCalls("hideBanner"), std::vector<std::string>{"B-Admob"});
    javaSays("nativeOnAdClicked", {"B-Admob"});
    EXPECT_EQ(QuorvidFile::getInstance()->getTotalBannerAdClickNum(), 1);
    // No banner checkers: a banner load never times out on this side.
    step(60);
    EXPECT_EQ(banner->getLoadState(), ad::AdLoadState_Loaded);
}

TEST_F(AdAdapterTest, ASmaatoBannerNeedsACountryAndAPositivePrice) {
    auto* smaato = static_cast<ad::AdAdapterBanner*>(unit(ad::AdType_Banner_Smaato, "B-Smaato"));
    javaSays("nativeOnAdLoaded", {"B-Smaato"});
    // The unit is loaded and still not ready: the country and price conditions hold back showing
    // as well as loading.
    EXPECT_FALSE(smaato->isCanLoad());
    EXPECT_FALSE(smaato->isReady());
    ad::AdUnitReports::get().country = [] { return std::string("DE"); };
    ad::AdUnitReports::get().ecpmForAdKey = [](const std::string& key) {
        return key == "B-Smaato" ? 0.4f : 0.f;
    };
    // No new load took place in between, so the conditions are looked up at each question and not
    // remembered from the load.
    EXPECT_TRUE(smaato->isCanLoad());
    EXPECT_TRUE(smaato->isReady());
}

TEST_F(AdAdapterTest, ACallbackForAnUnknownUnitIsIgnored) {
    // The known unit is there to catch a callback that lands on the wrong object. It must stay
    // idle, and the stray key must not create a unit.
    unit(ad::AdType_Interstitial_Admob, "known");
    javaSays("nativeOnAdLoaded", {"unknown"});
    EXPECT_EQ(ad::AdAdapterFactory::getInstance()->getAdapter("unknown"), nullptr);
    EXPECT_EQ(ad::AdAdapterFactory::getInstance()->getAdapter("known")->getLoadState(), ad::AdLoadState_Idle);
}

}  // namespace
