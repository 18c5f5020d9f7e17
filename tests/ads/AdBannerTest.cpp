// The banner placement on a stepped clock: the best-priced ready banner shows,
// the refresh timer starts the next pass, and at a level start a won
// Facebook bid takes the banner's place until the normal one comes back.
#include <gtest/gtest.h>

#include "AdMediationSupport.h"
#include "QuorvidAd/AdBannerPage.h"
#include "QuorvidAd/AdUtilsBanner.h"
#include "QuorvidAd/layer/AdAdapterBanner.h"
#include "QuorvidAd/layer/AdTimeCountUtils.h"
#include "engine/base/Scheduler.h"

namespace {

class BannerDelegate : public RecordingDelegate {
public:
    // A counter and not a flag, so that a second call for a later banner would show up as 2.
    void bannerFirstShowCallback() override { ++firstBanners; }
    int firstBanners = 0;
};

class AdBannerTest : public AdMediationFixture {
protected:
    // The base fixture goes first. The delegate is handed over by address, so it is a member that
    // lives as long as the fixture. The calls made during the start are then cleared, leaving each
    // test with only its own.
    void SetUp() override {
        AdMediationFixture::SetUp();
        QuorvidSdk::getInstance()->init(&_banners, 0, 0);
        java().clearCalls();
    }

    static ad::AdUtilsBanner* banner() { return root()->getBanner(); }
    // Null until a document with a banner page has been applied, so a test checks it before using
    // it.
    static ad::AdBannerPage* page() { return banner()->getPage(); }

    // Two pools of one unit each, a Facebook bidder and the page, no show conditions.
    static json11::Json bannerDocument(const std::string& bidders = R"({"facebook": "fb_bid"})") {
        // In b_a one failure of ad_b1 leads on to ad_b3, while b_b has a single unit. The numbers
        // in "pools" are weights, 10 before 5. The page's list mixes pools with a bidder's name, a
        // name that matches nothing and a repeated pool, to check that only real pools add units,
        // and each of them once.
        const std::string banners = R"({"pools": {"b_a": {"ad_b1": 10, "ad_b3": 10}, "b_b": {"fb_b2": 5}},
            "pools_load_strategy": {
              "b_a": {"root": "ad_b1", "strategy": {"ad_b1": {"platform": "admob", "fail": 1, "fail_next": "ad_b3"}, "ad_b3": {"platform": "admob"}}},
              "b_b": {"root": "fb_b2", "strategy": {"fb_b2": {"platform": "facebook"}}}},
            "bidders": )" + bidders +
                                    R"(,
            "pages": {"banner": {"ctrl": {}, "pools": ["b_a", "b_b", "facebook", "nothing", "b_a"]},
                      "another": {"ctrl": {"level": 900}, "pools": ["b_b"]}}})";
        // Interstitials and videos get empty sections, so every load the tests see comes from the
        // banners.
        const std::string empty = R"({"pools": {}, "pools_load_strategy": {}, "pages": {}})";
        std::string error;
        const json11::Json json =
            json11::Json::parse(R"({"platform_ids": [], "global": {"showGap": 0, "bci": 40},
            "banners": )" + banners +
                                    R"(, "interstitials": )" + empty + R"(, "videos": )" + empty + "}",
                                error);
        // A slip in the raw text would otherwise give a null document and odd failures far from
        // their cause.
        EXPECT_TRUE(error.empty()) << error;
        return json;
    }

    // Every pool's walk answered: the loads given, the rest failed; then the 0.1-second finish.
    static void poolsAnswer(const std::vector<std::string>& loadedKeys,
                            const std::vector<std::string>& failed) {
        // Order matters within a pool: ad_b3 is asked only after ad_b1 has failed, so failures
        // must be listed in the order of the walk.
        for (const std::string& key : loadedKeys) loaded(key);
        for (const std::string& key : failed) javaSays("nativeOnAdLoadError", {key, "no fill"});
        step(0.25);
    }

    BannerDelegate _banners;
};

TEST_F(AdBannerTest, TheBestPricedReadyBannerShowsAndTheTimerStartsTheNextPass) {
    _ecpm = {{"ad_b1", 1.f}, {"ad_b3", 3.f}, {"fb_b2", 2.f}};
    apply(bannerDocument());
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(page()->getName(), "banner");
    EXPECT_EQ((std::vector<std::string>{"ad_b1", "ad_b3", "fb_b2"}), page()->getPoolItemKeys())
        << "a pool named twice counts once";
    EXPECT_EQ(banner()->getBannerRefreshTime(), 40);
    EXPECT_TRUE(banner()->isRefreshScheduled());
    // Only the root of each pool is loaded at first; ad_b3 waits for ad_b1 to fail. The bidder is
    // asked for its price in the same pass.
    EXPECT_EQ((std::vector<std::string>{"ad_b1", "fb_b2"}), javaCalls("preload"));
    EXPECT_EQ(javaCalls("bidQueryPrice"), std::vector<std::string>{"fb_bid"});

    // The first pool finishes: the other still runs, nothing shows.
    javaSays("nativeOnAdLoadError", {"ad_b1", "no fill"});
    loaded("ad_b3");
    step(0.25);
    // Pool b_a has its answer, but the page waits until both pools are done; otherwise a quick
    // cheap banner could show before a better one arrived.
    EXPECT_TRUE(javaCalls("show").empty());
    poolsAnswer({"fb_b2"}, {});
    // ad_b3 at 3 beats fb_b2 at 2. The bidder has not answered yet, and that does not hold the
    // show back.
    EXPECT_EQ(javaCalls("show"), std::vector<std::string>{"ad_b3"}) << "the highest eCPM";
    EXPECT_EQ(page()->getCurrentAdapter(), unit("ad_b3"));
    EXPECT_EQ(_banners.firstBanners, 1);

    // The show restarted the timer at the unit's refresh time (50 s, none in the app file).
    java().clearCalls();
    // The refresh time of 40 from the document no longer counts once a banner shows: nothing
    // happens at 49.75 seconds, and the pass comes by 50.25.
    step(49.75);
    EXPECT_TRUE(javaCalls("preload").empty());
    step(0.5);
    EXPECT_EQ(javaCalls("preload"), std::vector<std::string>{"ad_b1"}) << "fb_b2 is still loaded";
    poolsAnswer({"ad_b1"}, {});
    // ad_b3 still has the highest price, but a showing banner is not ready, so the choice is
    // between ad_b1 at 1 and fb_b2 at 2. This is what makes the banners take turns.
    EXPECT_EQ(javaCalls("show"), std::vector<std::string>{"fb_b2"}) << "the shown one is no longer ready";
    EXPECT_EQ(javaCalls("hideBanner"), std::vector<std::string>{"ad_b3"});
    EXPECT_EQ(_banners.firstBanners, 1) << "the first banner is told once";

    // Hidden: the pass does nothing; shown again, the banner's view comes back.
    banner()->visibleHide();
    EXPECT_FALSE(banner()->getIsBannerVisible());
    java().clearCalls();
    // The tick falls due while the banner is hidden and must not load anything.
    step(50.25);
    EXPECT_TRUE(javaCalls("preload").empty());
    banner()->visibleShow();
    // The view returns through "showBanner" and not "show": the same ad is uncovered, with no new
    // load.
    EXPECT_EQ(javaCalls("showBanner"), std::vector<std::string>{"fb_b2"});

    // The caller owns a reference to each returned item and must release it, after reading the
    // key, since the release may be the last one.
    std::vector<ad::AdPoolItem*> items = banner()->getAllPoolMap();
    std::vector<std::string> keys;
    for (ad::AdPoolItem* item : items) {
        keys.push_back(item->getAdapterKey());
        item->release();
    }
    EXPECT_EQ((std::vector<std::string>{"ad_b1", "ad_b3", "fb_b2"}), keys) << "weight, then building order";
}

TEST_F(AdBannerTest, ResettingTheTimerTwiceGivesOneTickCountedFromTheSecondCall) {
    apply(bannerDocument());
    java().clearCalls();
    // With every unit failed nothing is loaded or showing, so the next pass has to ask both roots
    // again, which makes it easy to see.
    poolsAnswer({}, {"ad_b1", "ad_b3", "fb_b2"});
    java().clearCalls();
    banner()->resetScheduleAutoRefresh(50);
    step(20);
    banner()->resetScheduleAutoRefresh(50);
    // This point is 69.75 seconds after the first call and 49.75 after the second. A tick left
    // over from the first call would have come at 50 and shown up here.
    step(49.75);
    EXPECT_TRUE(javaCalls("preload").empty());
    step(0.5);
    EXPECT_EQ((std::vector<std::string>{"ad_b1", "fb_b2"}), javaCalls("preload"));
}

TEST_F(AdBannerTest, AWonBidTakesTheBannersPlaceAtALevelStartAndGivesItBackAfterThirtySeconds) {
    _ecpm = {{"ad_b1", 1.f}, {"ad_b3", 3.f}, {"fb_b2", 2.f}};
    apply(bannerDocument());
    javaSays("nativeCallbackOnPriceReady", {"fb_bid", 50.f});
    EXPECT_FALSE(banner()->getBiddingIsReady()) << "no auction while the pools load";
    loaded("ad_b1");
    step(0.25);
    // b_a ended with ad_b1, so ad_b3 was never loaded and its price of 3 plays no part. fb_b2 wins
    // with 2 against 1.
    poolsAnswer({"fb_b2"}, {});
    EXPECT_EQ(javaCalls("show"), std::vector<std::string>{"fb_b2"});
    ASSERT_EQ(page()->getCurrentAdapter(), unit("fb_b2"));
    // Prices are compared per second on screen: 50 over 30 seconds is about 1.67, while 2 over 50
    // seconds is 0.04.
    EXPECT_EQ(javaCalls("bidNotifyWin"), std::vector<std::string>{"fb_bid"}) << "50/30 beats 2/50";
    EXPECT_FALSE(banner()->getBiddingIsReady()) << "the won ad still loads";
    loaded("fb_bid");
    ASSERT_TRUE(banner()->getBiddingIsReady());

    java().clearCalls();
    banner()->onLevelStartDoFacebookBanner();
    EXPECT_EQ(javaCalls("show"), std::vector<std::string>{"fb_bid"});
    EXPECT_EQ(javaCalls("hideBanner"), std::vector<std::string>{"fb_b2"}) << "paused, kept ready";
    EXPECT_EQ(page()->getSetAsideAdapter(), unit("fb_b2"));
    // The refresh timer must stand still while the bid shows, or its next pass would put a pool
    // banner in the bid's place.
    EXPECT_TRUE(engine::Director::getInstance()->getScheduler()->isTargetPaused(banner()));
    javaSays("nativeOnAdShow", {"fb_bid"});
    EXPECT_EQ(javaCalls("bidQueryPrice"), std::vector<std::string>{"fb_bid"}) << "shown: a fresh price";

    // Within 30 in-game seconds a level start only asks for prices.
    java().clearCalls();
    // Only 20 of the 30 seconds have passed, so the level start below swaps nothing.
    step(20);
    banner()->onLevelStartDoFacebookBanner();
    EXPECT_TRUE(javaCalls("show").empty());
    EXPECT_EQ(page()->getCurrentAdapter(), unit("fb_bid"));
    // This brings the total to 60 seconds, past the 50-second refresh, and still no load starts.
    // It also puts the bid over its 30 seconds for the next level start.
    step(40);
    EXPECT_TRUE(javaCalls("preload").empty()) << "the refresh timer is paused";

    // Later the normal banner comes back and the timer runs again.
    banner()->onLevelStartDoFacebookBanner();
    EXPECT_EQ(javaCalls("show"), std::vector<std::string>{"fb_b2"});
    EXPECT_EQ(javaCalls("hideBanner"), std::vector<std::string>{"fb_bid"});
    EXPECT_EQ(page()->getSetAsideAdapter(), nullptr);
    EXPECT_FALSE(engine::Director::getInstance()->getScheduler()->isTargetPaused(banner()));
    // The count of the bid's time is cleared along with the swap, so an old value cannot be taken
    // for a bid still showing.
    EXPECT_EQ(ad::AdTimeCountUtils::getInstance()->getFacebookShowTime(),
              ad::AdTimeCountUtils::kNoFacebookBanner);
}

TEST_F(AdBannerTest, WithoutABannerPageOnlyTheFlagAndThePriceQueriesRemain) {
    std::vector<int> queries;
    banner()->setPriceQuery([&](int seconds) { queries.push_back(seconds); });
    apply(document(""));
    EXPECT_EQ(page(), nullptr);
    banner()->visibleShow();
    EXPECT_TRUE(banner()->isVisible());
    // The wish to show is kept even with no page, while this second question also needs a page
    // that can carry a banner.
    EXPECT_FALSE(banner()->getIsBannerVisible());
    banner()->visibleHide();
    EXPECT_FALSE(banner()->isVisible());
    EXPECT_FALSE(banner()->getBiddingIsReady());
    banner()->onLevelStartDoFacebookBanner();
    // The whole sequence asks for prices just twice, first with 0 and then with the default level
    // time, although there is no page.
    EXPECT_EQ((std::vector<int>{0, ad::AdTimeCountUtils::kDefaultLevelTime}), queries);
    EXPECT_TRUE(banner()->isRefreshScheduled()) << "the timer runs, its ticks do nothing";
}

}  // namespace
