// A page's decision: the ready candidate of the highest price shows (pool
// units by eCPM, bidders by bid, pool units first on equal prices), the
// auction that tells bidders they won or lost once every pool and loading
// bidder has settled, and the valuation key the winner is priced by.
#include "AdMediationSupport.h"

namespace {

class AdPageTest : public AdMediationFixture {
protected:
    void SetUp() override {
        AdMediationFixture::SetUp();
        _ecpm = {{"A", 1.5f}, {"B", 2.f}};
        readPage();
    }
    // Units A and B, a house unit H and two bidders behind "page"; "gated" waits for level 50.
    void readPage() {
        apply(document(R"({"pools": {"p": {"A": 1, "B": 1}, "h": {"H": 1}},
            "pools_load_strategy": {
                "p": {"root": "A", "strategy": {"A": {"platform": "admob", "suc": 1, "suc_next": "B", "fail": 1, "fail_next": "B"},
                                                "B": {"platform": "admob"}}},
                "h": {"root": "H", "strategy": {"H": {"platform": "quorvid"}}}},
            "bidders": {"facebook": "bidF", "criteo": "bidC"},
            "pages": {"page": {"ctrl": {}, "pools": ["p", "facebook", "criteo"]},
                      "gated": {"ctrl": {"level": 50}, "pools": ["p", "facebook"]}}})"));
        settle();
    }
    // The reading's own preload ends: no unit fills, no price comes.
    static void settle() {
        for (const char* key : {"A", "B", "H"}) javaSays("nativeOnAdLoadError", {key, false, "no fill"});
        step(4.25);
        java().clearCalls();
    }
    static ad::AdPage* page() { return interstitials()->getPage("page"); }
    // A bidder as a finished auction or price query left it.
    static ad::AdBidder* bid(const std::string& key, ad::AdBidState state, float price) {
        ad::AdBidder* bidder = bidderOf(key);
        bidder->bidState = state;
        bidder->price = price;
        if (state == ad::AdBidState_Loaded) bidder->adapter->sdkCallbackOnAdLoaded();
        return bidder;
    }
    static std::string shownKey() {
        interstitials()->show("page", nullptr, nullptr);
        const std::vector<std::string> shows = javaCalls("show");
        return shows.empty() ? std::string("none") : shows.back();
    }
};

TEST_F(AdPageTest, TheReadyCandidateOfTheHighestPriceShows) {
    const struct {
        const char* name;
        bool aReady, bReady;
        ad::AdBidState bidderState;
        float bidPrice;
        const char* shows;
    } cases[] = {
        {"B at 2.0 over a loaded bid of 1.8 and A at 1.5", true, true, ad::AdBidState_Loaded, 1.8f, "B"},
        {"B not ready: the loaded bidder", true, false, ad::AdBidState_Loaded, 1.8f, "bidF"},
        {"B not ready, the bidder still loading: A", true, false, ad::AdBidState_Loading, 1.8f, "A"},
        {"a pool unit and a bidder both at 2.0: the pool unit", true, true, ad::AdBidState_Loaded, 2.f, "B"},
        {"nothing ready", false, false, ad::AdBidState_Idle, 0.f, "none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ad::AdUtils::resetForTest();
        ad::AdBidderFactory::resetForTest();
        ad::AdAdapterFactory::resetForTest();
        _ecpm = {{"A", 1.5f}, {"B", 2.f}};
        readPage();
        if (c.aReady) unit("A")->sdkCallbackOnAdLoaded();
        if (c.bReady) unit("B")->sdkCallbackOnAdLoaded();
        bid("bidF", c.bidderState, c.bidPrice);
        EXPECT_EQ(page()->isReady(), std::string(c.shows) != "none");
        EXPECT_EQ(shownKey(), c.shows);
        javaSays("nativeOnAdClosed", {c.shows});
        interstitials()->onIntersitialAdClosed(nullptr);
    }
}

TEST_F(AdPageTest, TheAuctionTellsTheFirstPricedBidderAboveThePoolsItWonAndTheRestTheyLost) {
    unit("A")->sdkCallbackOnAdLoaded();
    // A ready pool unit above both bids: every priced bidder loses, none wins.
    _ecpm["A"] = 5.f;
    bid("bidF", ad::AdBidState_PriceReady, 3.f);
    bid("bidC", ad::AdBidState_PriceReady, 2.5f);
    page()->_doAuction();
    EXPECT_TRUE(javaCalls("bidNotifyWin").empty());
    EXPECT_EQ(javaCalls("bidNotifyLoss"), (std::vector<std::string>{"bidF", "bidC"}));

    // Both above the pools: the higher wins and loads, the other loses;
    // while the winner loads the best pool unit answers.
    java().clearCalls();
    _ecpm["A"] = 1.5f;
    bid("bidF", ad::AdBidState_PriceReady, 3.f);
    bid("bidC", ad::AdBidState_PriceReady, 2.5f);
    page()->_doAuction();
    EXPECT_EQ(javaCalls("bidNotifyWin"), std::vector<std::string>{"bidF"});
    EXPECT_EQ(javaCalls("bidNotifyLoss"), std::vector<std::string>{"bidC"});
    EXPECT_EQ(javaCalls("preload"), std::vector<std::string>{"bidF"});
    EXPECT_EQ(bidderOf("bidF")->bidState, ad::AdBidState_Loading);
    EXPECT_TRUE(page()->isReady());
    EXPECT_EQ(page()->_getMaxPriceBiddable().adapter, unit("A"));
    loaded("bidF");
    EXPECT_EQ(bidderOf("bidF")->bidState, ad::AdBidState_Loaded);
    EXPECT_EQ(page()->_getMaxPriceBiddable().adapter, bidderOf("bidF")->adapter);

    // A loaded bidder above a priced one neither wins again nor stops the search.
    java().clearCalls();
    bid("bidC", ad::AdBidState_PriceReady, 2.5f);
    page()->_doAuction();
    EXPECT_EQ(javaCalls("bidNotifyWin"), std::vector<std::string>{"bidC"});
    EXPECT_EQ(bidderOf("bidF")->bidState, ad::AdBidState_Loaded);
}

TEST_F(AdPageTest, TheAuctionWaitsForRunningPoolsAndLoadingBiddersButNotForAPriceStillAsked) {
    page()->preload(nullptr);
    EXPECT_EQ(javaCalls("preload"), std::vector<std::string>{"A"});
    EXPECT_EQ(javaCalls("bidQueryPrice"), (std::vector<std::string>{"bidF", "bidC"}));
    javaSays("nativeCallbackOnPriceReady", {"bidF", 9.f});
    EXPECT_TRUE(javaCalls("bidNotifyWin").empty()) << "the pool's walk still runs";
    loaded("A");
    EXPECT_TRUE(javaCalls("bidNotifyWin").empty());
    javaSays("nativeOnAdLoadError", {"B", false, ""});
    // The walk is over; bidC, still asking, is left out of this auction.
    EXPECT_EQ(javaCalls("bidNotifyWin"), std::vector<std::string>{"bidF"});
    EXPECT_TRUE(javaCalls("bidNotifyLoss").empty());
    EXPECT_EQ(bidderOf("bidC")->bidState, ad::AdBidState_Querying);
    // While the winner loads, a late price waits for it.
    javaSays("nativeCallbackOnPriceReady", {"bidC", 8.f});
    EXPECT_TRUE(javaCalls("bidNotifyLoss").empty());
}

TEST_F(AdPageTest, AGatedPageAsksNoBidderAndShowsNothing) {
    unit("A")->sdkCallbackOnAdLoaded();
    interstitials()->getPage("gated")->preload(nullptr);
    EXPECT_TRUE(javaCalls("bidQueryPrice").empty());
    EXPECT_TRUE(javaCalls("preload").empty());
    int closes = 0;
    interstitials()->show(
        "gated", [&] { ++closes; }, nullptr);
    EXPECT_EQ(closes, 1) << "refused by its conditions: the close runs at once";
    EXPECT_TRUE(javaCalls("show").empty());
}

TEST_F(AdPageTest, TheWinnerIsValuedByThePoolKeyNearestItsPrice) {
    const struct {
        const char* name;
        std::map<std::string, float> ecpm;
        float price;
        const char* key;
    } cases[] = {
        {"2.4 is nearest 2.0", {{"A", 1.f}, {"B", 2.f}, {"H", 3.f}}, 2.4f, "B"},
        {"a house unit is never the key", {{"A", 1.f}, {"B", 1.f}, {"H", 2.4f}}, 2.4f, "A"},
        {"at the same distance, the first in order", {{"A", 2.f}, {"B", 3.f}}, 2.5f, "A"},
    };
    apply(document(R"({"pools": {"p": {"A": 1, "B": 1}, "h": {"H": 1}},
        "pools_load_strategy": {"p": {"root": "A", "strategy": {"A": {"platform": "admob"}, "B": {"platform": "admob"}}},
                                "h": {"root": "H", "strategy": {"H": {"platform": "quorvid"}}}},
        "bidders": {"facebook": "bidF"},
        "pages": {"valued": {"ctrl": {}, "pools": ["p", "h", "facebook"]},
                  "houseOnly": {"ctrl": {}, "pools": ["h", "facebook"]}}})"));
    settle();
    for (const auto& c : cases) {
        _ecpm = c.ecpm;
        bid("bidF", ad::AdBidState_PriceReady, c.price);
        interstitials()->getPage("valued")->_doAuction();
        EXPECT_EQ(bidderOf("bidF")->matchedAdKey, c.key) << c.name;
    }
    _ecpm = {{"H", 2.4f}};
    bid("bidF", ad::AdBidState_PriceReady, 2.4f);
    interstitials()->getPage("houseOnly")->_doAuction();
    EXPECT_EQ(bidderOf("bidF")->matchedAdKey, "bidF") << "house units only: the bidder's own ad id";
}

TEST_F(AdPageTest, AUnitLoadedAgainAnHourAfterItsLastLoadIsReadyInItsOwnAnswerAndShows) {
    apply(document(R"({"pools": {"one": {"S": 1}},
        "pools_load_strategy": {"one": {"root": "S", "strategy": {"S": {"platform": "admob"}}}},
        "pages": {"single": {"ctrl": {}, "pools": ["one"]}}})"));
    loaded("S");
    step(4.25);
    ASSERT_TRUE(unit("S")->isReady());
    interstitials()->show("single", nullptr, nullptr);
    java().clearCalls();
    javaSays("nativeOnAdClosed", {"S"});
    ASSERT_EQ(javaCalls("preload"), std::vector<std::string>{"S"}) << "the close loads the page again";

    // The Java side answers an hour on: the page's auction runs inside that answer.
    engine::Clock::getInstance().setUnixTimeForTest(engine::Clock::getInstance().unixTime() + 61 * 60);
    java().clearCalls();
    loaded("S");
    EXPECT_EQ(unit("S")->getLoadState(), ad::AdLoadState_Loaded)
        << "not expired by the auction in its answer";
    EXPECT_TRUE(interstitials()->getPage("single")->isReady());
    interstitials()->show("single", nullptr, nullptr);
    EXPECT_EQ(javaCalls("show"), std::vector<std::string>{"S"});
}

}  // namespace
