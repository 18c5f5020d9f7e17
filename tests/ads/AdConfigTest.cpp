// The ad configuration read at the SDK's start: the packaged sample into its
// networks, settings, units, bidders and pages; what the sections' readings
// make of pools, weights, bidders and shared keys; and damaged documents
// refused with their reason while what was read before stays.
#include <algorithm>

#include "AdMediationSupport.h"

namespace {

// The fixture has the SDK read a configuration, and the tests look at what the managers, pages and
// units hold afterwards. The helpers turn engine containers into plain lists of strings, so that
// one comparison covers content, count and order, and a failure prints the names. Tests that need
// another configuration apply their own document over the sample.
class AdConfigTest : public AdMediationFixture {
protected:
    static std::vector<std::string> names(const engine::RefVector<ad::AdPage>& pages) {
        std::vector<std::string> out;
        for (const ad::AdPage* page : pages) out.push_back(page->getName());
        return out;
    }
    static std::vector<std::string> poolNames(const ad::AdPage* page) {
        std::vector<std::string> out;
        for (const ad::AdPool* pool : page->getPools()) out.push_back(pool->getName());
        return out;
    }
    // A bidder's key is read through its adapter, the same key that Java events carry.
    static std::vector<std::string> bidderKeys(const ad::AdPage* page) {
        std::vector<std::string> out;
        for (const ad::AdBidder* bidder : page->getBidders()) out.push_back(bidder->adapter->getAdKey());
        return out;
    }
    // Writes each item as key and weight, such as "admob_inter_high:20", so a wrong order and a
    // wrong weight both show in one comparison.
    static std::vector<std::string> byWeight(const engine::RefVector<ad::AdPoolItem>& items) {
        std::vector<std::string> out;
        for (const ad::AdPoolItem* item : items)
            out.push_back(item->getAdapterKey() + ":" + std::to_string(item->getWeight()));
        return out;
    }
};

TEST_F(AdConfigTest, TheSampleConfigurationIsReadIntoItsNetworksSettingsUnitsAndPages) {
    // The SDK's start read the packaged "ad.json"; read it again to see the networks start.
    java().clearCalls();
    // The record was cleared just before, so the calls counted below belong to this reading alone.
    root()->initAdUitls();
    const auto starts = java().callsTo("initPlatformAdpters");
    // An assertion, not an expectation, because both entries are indexed below.
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[0].signature, "(ILjava/lang/String;)V");
    EXPECT_EQ(starts[0].args[0].asInt(), 1);
    EXPECT_EQ(starts[0].args[1].asString(), "sample-admob-app-0001");
    // A network with an extra value goes through the overload with two strings, one without it
    // through the overload with a single string. Both pass the platform number first.
    EXPECT_EQ(starts[1].signature, "(ILjava/lang/String;Ljava/lang/String;)V");
    EXPECT_EQ(starts[1].args[2].asString(), "sample-facebook-placement-set");
    EXPECT_EQ(root()->getInterstitialGapSec(), 30);
    EXPECT_EQ(root()->getBannerInterval(), 50);
    // The interval is also handed on to the banner object, so both places have to agree.
    EXPECT_EQ(root()->getBanner()->getRefreshInterval(), 50);
    EXPECT_EQ(root()->getRequestTimeOut(), 45);

    EXPECT_EQ(names(interstitials()->getPages()), (std::vector<std::string>{"I-LevelFinish", "I-OnResume"}));
    // json11 keeps object members in a sorted map, so pages come out in ascending name order,
    // whatever their order in the document.
    EXPECT_EQ(names(videos()->getPages()),
              (std::vector<std::string>{"AddLife", "Shop", "V-LevelFailRevival", "V-LevelInAddBalls",
                                        "V-LevelStartReward", "V-MapAddCoins"}));
    const ad::AdPage* finish = interstitials()->getPage("I-LevelFinish");
    ASSERT_NE(finish, nullptr);
    EXPECT_EQ(poolNames(finish), (std::vector<std::string>{"inter_high", "inter_low"}));
    EXPECT_EQ(bidderKeys(finish), std::vector<std::string>{"facebook_inter_bid"});
    // The items follow the page's pools: first the one of inter_high, then the two of inter_low.
    EXPECT_EQ(finish->getPoolItemKeys(),
              (std::vector<std::string>{"admob_inter_high", "admob_inter_low", "facebook_inter_low"}));
    EXPECT_EQ(finish->getCheckChain()->getCheckers().size(), 2u) << "level, then the page's own gap";
    EXPECT_EQ(poolNames(interstitials()->getPage("I-OnResume")),
              (std::vector<std::string>{"admob_open", "inter_low"}));
    EXPECT_EQ(poolNames(videos()->getPage("V-LevelStartReward")), std::vector<std::string>{"video_start"});
    EXPECT_EQ(bidderKeys(videos()->getPage("Shop")), std::vector<std::string>{"facebook_video_bid"});

    const struct {
        const char* key;
        ad::AdType type;
    } units[] = {{"admob_banner_main", ad::AdType_Banner_Admob},
                 {"facebook_banner_bid", ad::AdType_Banner_Facebook_Bid},
                 {"admob_inter_high", ad::AdType_Interstitial_Admob},
                 {"facebook_inter_low", ad::AdType_Interstitial_Facebook},
                 {"admob_open_resume", ad::AdType_Interstitial_AdmobOpen},
                 {"facebook_inter_bid", ad::AdType_Interstitial_Facebook_Bid},
                 {"admob_video_main", ad::AdType_Video_Admob},
                 {"facebook_video_bid", ad::AdType_Video_Facebook_Bid}};
    for (const auto& c : units) {
        // Asserted first, since a key without a unit gives null and the next line reads through
        // it.
        ASSERT_NE(unit(c.key), nullptr) << c.key;
        EXPECT_EQ(unit(c.key)->getAdType(), c.type) << c.key;
    }
    // The list spans the pools of all interstitial pages and falls by weight, so
    // facebook_inter_low with 10 stands before admob_inter_low with 5.
    EXPECT_EQ(byWeight(interstitials()->getAllPoolMap()),
              (std::vector<std::string>{"admob_inter_high:20", "facebook_inter_low:10", "admob_inter_low:5",
                                        "admob_open_resume:1"}));
}

TEST_F(AdConfigTest, InterstitialPagesPreloadAtTheStartAsTheirConditionsAllowAndVideoPagesWait) {
    java().clearCalls();
    // One unit is asked for in each pool. Of inter_low only facebook_inter_low starts;
    // admob_inter_low, though in the same pool, is not loaded alongside it.
    root()->initAdUitls();
    // The level-finish page waits for level 5; the resume page (day 1 on) loads its pools.
    EXPECT_EQ(javaCalls("preload"), (std::vector<std::string>{"admob_open_resume", "facebook_inter_low"}));
    // The level-finish page holds facebook_inter_bid, and while its conditions fail no price is
    // asked for either.
    EXPECT_TRUE(javaCalls("bidQueryPrice").empty());
    EXPECT_FALSE(videos()->hasVideo("V-LevelStartReward"));
    // Nothing had asked for this video. The load event alone makes the page ready, as readiness
    // follows the state of the units.
    loaded("admob_video_start");
    EXPECT_TRUE(videos()->hasVideo("V-LevelStartReward")) << "ready once one of its pools has loaded";
    EXPECT_FALSE(videos()->hasVideo("Shop"));
    EXPECT_FALSE(videos()->hasVideo("no such page"));
}

TEST_F(AdConfigTest, SettingsBeforeAnyReadingAndTheBannerIntervalsFloor) {
    // Drops what the fixture has read, so the values below are the defaults that hold until a
    // configuration arrives.
    ad::AdUtils::resetForTest();
    EXPECT_EQ(root()->getOnResumePage(), "Before");
    EXPECT_EQ(root()->getInterstitialGapSec(), 5);
    EXPECT_EQ(root()->getBannerInterval(), 50);
    EXPECT_EQ(root()->getRequestTimeOut(), 45);
    EXPECT_FALSE(ad::AdUtils::getAdShowing());
    EXPECT_FALSE(ad::AdUtils::getAdShowingVideo());
    EXPECT_TRUE(ad::AdUtils::isQuorvidAdActivate());
    EXPECT_TRUE(ad::AdUtils::isInterstitialAdActivate());
    EXPECT_TRUE(interstitials()->getPages().empty());
    EXPECT_EQ(interstitials()->getCurrentShowingPageName(), "Unknown");

    // The order of the rows matters, because the settings carry over. The third row sets the
    // timeout to 20, and the fourth, which names none, must still see 20 and not the default 45.
    // For the interval, 10 is raised to the floor of 30, 45 is kept, and "sixty", being no number,
    // also ends at 30.
    const struct {
        const char* global;
        int interval;
        int timeOut;
    } cases[] = {{R"({"showGap": 5, "bci": 10})", 30, 45},
                 {R"({"showGap": 5, "bci": 30})", 30, 45},
                 {R"({"showGap": 5, "bci": 45, "request_time_out": 20})", 45, 20},
                 {R"({"showGap": 5, "bci": "sixty"})", 30, 20}};
    for (const auto& c : cases) {
        apply(document("", "", c.global));
        EXPECT_EQ(root()->getBannerInterval(), c.interval) << c.global;
        EXPECT_EQ(root()->getBanner()->getRefreshInterval(), c.interval) << c.global;
        EXPECT_EQ(root()->getRequestTimeOut(), c.timeOut) << c.global << ": kept when absent";
    }
}

TEST_F(AdConfigTest, ADamagedDocumentIsRefusedWithItsReasonAndTheSampleStays) {
    const std::vector<std::string> before = names(interstitials()->getPages());
    ASSERT_EQ(before.size(), 2u);
    const std::string section = R"({"pools": {}, "pools_load_strategy": {}, "pages": {}})";
    // Each row gets further than the one before: no object, no networks, no gap, an incomplete
    // first section, and last two complete sections with the third absent. The last one matters
    // most, since by then the banner and interstitial sections are good and still must not take
    // effect.
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {"[]", "the \"ad\" member is missing or not an object"},
        {R"({"global": {"showGap": 1, "bci": 1}})", "no \"platform_ids\""},
        {R"({"platform_ids": [], "global": {"bci": 1}})", "\"global\" has no \"showGap\""},
        {R"({"platform_ids": [], "global": {"showGap": 1, "bci": 1}, "banners": {}})",
         "section \"banners\" has no \"pools\""},
        {R"({"platform_ids": [], "global": {"showGap": 1, "bci": 1}, "banners": {"pools": {}, "pools_load_strategy": {}, "pages": {}}, "interstitials": {"pools": {}, "pools_load_strategy": {}, "pages": {}}})",
         "no \"videos\" section"},
    };
    for (const auto& c : cases) {
        std::string error;
        const json11::Json ad = json11::Json::parse(c.text, error);
        // The texts are valid JSON. What is refused is their shape, so a parse error here would
        // mean a mistake in the table.
        ASSERT_TRUE(error.empty()) << c.text;
        java().clearCalls();
        std::string reason;
        EXPECT_FALSE(root()->applyAdConfig(ad, &reason)) << c.text;
        EXPECT_EQ(reason, c.reason) << c.text;
        // Networks must not start before the whole document has been accepted, since a call to
        // Java cannot be taken back by the refusal.
        EXPECT_TRUE(java().callsTo("initPlatformAdpters").empty()) << "no network started";
        // The old pages, and the gap of 30 below, show that a refused document replaces nothing,
        // not even the parts that came before the fault.
        EXPECT_EQ(names(interstitials()->getPages()), before) << c.text;
        EXPECT_EQ(root()->getInterstitialGapSec(), 30) << c.text;
    }
    // A null document is refused too, and the reason is optional: a caller may leave it out.
    EXPECT_FALSE(root()->applyAdConfig(json11::Json()));
    EXPECT_EQ(videos()->getPages().size(), 6u);
}

TEST_F(AdConfigTest, PoolsWeightsBiddersAndSharedKeysOfASection) {
    const std::string strategy = R"("pools_load_strategy": {
        "p": {"root": "zeta", "strategy": {"zeta": {"platform": "admob"}, "alpha": {"platform": "unity"}}},
        "q": {"root": "house", "strategy": {"house": {"platform": "quorvid"}, "banner_and_inter": {"platform": "facebook"}}}})";
    // The page "both" lists "facebook", which names a pool and a bidder, then "p" twice and a name
    // that nothing defines. The key zeta sits in two pools with weights 7 and 1.
    apply(document(R"({"pools": {"p": {"zeta": 7, "alpha": "heavy"}, "q": {"house": 7, "banner_and_inter": 9},
                                  "facebook": {"zeta": 1}},
                       )" +
                   strategy + R"(, "bidders": {"facebook": "fb_bid"},
                       "pages": {"both": {"ctrl": {}, "pools": ["facebook", "p", "p", "nothing"]},
                                 "house": {"ctrl": {}, "pools": ["quorvid", "q"]}}})"));
    const ad::AdPage* both = interstitials()->getPage("both");
    ASSERT_NE(both, nullptr);
    EXPECT_EQ(poolNames(both), (std::vector<std::string>{"facebook", "p"}))
        << "a name of both adds both, once";
    EXPECT_EQ(bidderKeys(both), std::vector<std::string>{"fb_bid"});
    // The first zeta comes from the pool "facebook", then "p" gives alpha and zeta. A pool is
    // added once, but a key shared by two pools appears for each.
    EXPECT_EQ(both->getPoolItemKeys(), (std::vector<std::string>{"zeta", "alpha", "zeta"}))
        << "items in ascending key order within a pool";
    // Weight order, equal weights in reading order, a weight that is no number 0.
    EXPECT_EQ(byWeight(interstitials()->getAllPoolMap()),
              (std::vector<std::string>{"banner_and_inter:9", "zeta:7", "house:7", "zeta:1", "alpha:0"}));
    // The platform decides the type: "quorvid" makes a native unit even inside the interstitial
    // section.
    EXPECT_EQ(unit("house")->getAdType(), ad::AdType_Native_Quorvid);
    EXPECT_EQ(unit("alpha")->getAdType(), ad::AdType_Interstitial_Unity);

    // A key first read as a banner keeps the banner type; without bidders, pages of pools only;
    // with interstitials switched off the house entry is passed over.
    ad::AdUtils::resetForTest();
    // The factory keeps its units by key, apart from AdUtils. Without this second reset
    // banner_and_inter would still be the interstitial unit made above, and the banner type could
    // not show.
    ad::AdAdapterFactory::resetForTest();
    // Has to follow the reset of AdUtils, which leaves interstitials switched on.
    ad::AdUtils::setInterstitialAdActivate(false);
    const std::string bannerSection = R"({"pools": {"b": {"banner_and_inter": 1}}, "pools_load_strategy": {
        "b": {"root": "banner_and_inter", "strategy": {"banner_and_inter": {"platform": "facebook"}}}}, "pages": {}})";
    std::string text = document("").dump();
    std::string error;
    // Works on a copy of the document's members, so that two sections can be replaced while the
    // rest stays as document() built it.
    json11::Json::object ad = json11::Json::parse(text, error).object_items();
    ad["banners"] = json11::Json::parse(bannerSection, error);
    ad["interstitials"] = json11::Json::parse(
        R"({"pools": {"q": {"house": 7, "banner_and_inter": 9}}, )" + std::string(strategy) +
            R"(, "pages": {"house": {"ctrl": {}, "pools": ["quorvid", "q"]}}})",
        error);
    ASSERT_TRUE(error.empty()) << error;
    apply(json11::Json(ad));
    // The interstitial pool "q" names the same key later, but finds the unit already made and
    // leaves its type alone.
    EXPECT_EQ(unit("banner_and_inter")->getAdType(), ad::AdType_Banner_Facebook);
    const ad::AdPage* house = interstitials()->getPage("house");
    ASSERT_NE(house, nullptr);
    // "quorvid" names neither a pool nor a bidder here, so it drops out of the list without harm
    // to "q".
    EXPECT_EQ(poolNames(house), std::vector<std::string>{"q"});
    EXPECT_TRUE(house->getBidders().empty());
}

TEST_F(AdConfigTest, ReferencesThatDoNotResolveAreLeftOutAndThePagesStillWork) {
    // The loose ends are: "undefined" has a weight but no strategy node, "orphan" a strategy but
    // no pool, "unloaded" a root that names no node, and the page a control that is no object and
    // a pool name that is a number.
    apply(document(R"({"pools": {"kept": {"loads": 1, "undefined": 1}, "unloaded": {"x": 1}},
        "pools_load_strategy": {
            "kept": {"root": "loads", "strategy": {"loads": {"platform": "admob", "fail": 1, "fail_next": "missing"}}},
            "orphan": {"root": "o", "strategy": {"o": {"platform": "admob"}}},
            "unloaded": {"root": "nowhere", "strategy": {}}},
        "pages": {"page": {"ctrl": "not an object", "pools": ["kept", "unloaded", 7]}}})"));
    EXPECT_EQ(unit("o"), nullptr) << "a strategy for no pool makes nothing";
    EXPECT_EQ(unit("undefined"), nullptr);
    // The reading preloaded the page: its one unit, then the failure link to a node that is not there.
    EXPECT_EQ(javaCalls("preload"), std::vector<std::string>{"loads"});
    // The failure sends the pool along fail_next to "missing". The chain ends there, leaving the
    // page not ready.
    javaSays("nativeOnAdLoadError", {"loads", false, ""});
    EXPECT_FALSE(interstitials()->isReady("page"));
    // A new preload starts again at the root, so a unit that has failed once can still load and
    // make the page ready, even with "unloaded" beside it.
    interstitials()->preload("page");
    loaded("loads");
    EXPECT_TRUE(interstitials()->isReady("page"));
}

}  // namespace
