// Bidding units: a price query answered within 4 seconds or timed out, the
// auction's winner and losers told, the winner loaded and shown through its
// adapter, and the next banner price query after a Facebook bidding banner.
#include <algorithm>

#include "AdTestSupport.h"
#include "QuorvidAd/AdUtils.h"
#include "QuorvidAd/layer/AdAdapterFactory.h"
#include "QuorvidAd/layer/AdBidderFactory.h"
#include "QuorvidAd/layer/AdTimeCountUtils.h"

namespace {

class AdBidderTest : public AdTestFixture {
protected:
    // The key alone picks the bidder: kind and platform matter only on the first call, which also
    // sets up the adapter the bidder loads and shows through.
    static ad::AdBidder* bidder(ad::AdShowType kind, const std::string& platform, const std::string& key) {
        return ad::AdBidderFactory::getInstance()->getOrCreateAdapter(kind, platform, key);
    }
};

TEST_F(AdBidderTest, APriceAt3Point9SecondsIsTakenAndNoTimeOutFollows) {
    ad::AdBidder* fb = bidder(ad::AdShowType_Interstitial, "facebook", "I-FbBid");
    int done = 0;
    fb->requestPrice([&] { ++done; });
    EXPECT_EQ(fb->bidState, ad::AdBidState_Querying);
    EXPECT_EQ(javaCalls("bidQueryPrice"), std::vector<std::string>{"I-FbBid"});
    // The price comes at 3.75 seconds, a quarter of a second before the limit.
    step(3.75);
    javaSays("nativeCallbackOnPriceReady", {"I-FbBid", 2.5f});
    EXPECT_EQ(fb->bidState, ad::AdBidState_PriceReady);
    EXPECT_FLOAT_EQ(fb->price, 2.5f);
    EXPECT_EQ(done, 1);
    // This passes the 4-second mark. The price must have cancelled the time-out, or the caller's
    // function would run a second time and the price state would be lost.
    step(10);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(fb->bidState, ad::AdBidState_PriceReady);
}

TEST_F(AdBidderTest, NoPriceWithin4SecondsLeavesTheBidderIdleAndOutOfTheAuction) {
    ad::AdBidder* fb = bidder(ad::AdShowType_Video, "facebook", "V-FbBid");
    int done = 0;
    fb->requestPrice([&] { ++done; });
    step(3.75);
    EXPECT_EQ(done, 0);
    step(0.25);
    // The function runs on a time-out too. It only says that the query is over, so the caller has
    // to read the state to learn whether there is a price.
    EXPECT_EQ(done, 1);
    EXPECT_EQ(fb->bidState, ad::AdBidState_Idle);
    // A win told to a bidder without a price changes nothing and is not passed on to the Java
    // side.
    fb->notifyWin();
    EXPECT_EQ(fb->bidState, ad::AdBidState_Idle);
    EXPECT_TRUE(javaCalls("bidNotifyWin").empty());
    // A price after the time-out is taken all the same, and reported again.
    javaSays("nativeCallbackOnPriceReady", {"V-FbBid", 1.f});
    EXPECT_EQ(fb->bidState, ad::AdBidState_PriceReady);
    // The function outlives the time-out and runs again for the late price, so it can run twice
    // for one query. Code that counts answers has to allow for that.
    EXPECT_EQ(done, 2);
}

TEST_F(AdBidderTest, AnAuctionOfEightTellsTheHighestPriceItWonAndTheRestTheyLost) {
    std::vector<ad::AdBidder*> bidders;
    // Even numbers are Facebook bidders and odd ones Criteo, so the auction runs across platforms.
    for (int i = 0; i < 8; ++i)
        bidders.push_back(
            bidder(ad::AdShowType_Interstitial, i % 2 ? "criteo" : "facebook", "bid" + std::to_string(i)));
    int answered = 0;
    for (ad::AdBidder* b : bidders) b->requestPrice([&] { ++answered; });
    // The best two prices are close, 7.25 for bid3 and 7 for bid5, and neither is first or last,
    // so picking by position would fail.
    const float prices[] = {1.f, 3.f, 0.5f, 7.25f, 2.f, 7.f, 4.f};  // bid7 stays silent
    for (int i = 0; i < 7; ++i)
        javaSays("nativeCallbackOnPriceReady", {"bid" + std::to_string(i), prices[i]});
    step(4);
    // Seven prices and one time-out make eight answers: a silent bidder delays the auction by 4
    // seconds at most and cannot block it.
    EXPECT_EQ(answered, 8);
    // The page's auction: only bidders with a price take part.
    ad::AdBidder* winner = nullptr;
    // The state is checked before the price, because only a bidder in the price-ready state has a
    // price that counts. With equal prices the strict comparison keeps the earlier bidder.
    for (ad::AdBidder* b : bidders)
        if (b->bidState == ad::AdBidState_PriceReady && (!winner || b->price > winner->price)) winner = b;
    ASSERT_NE(winner, nullptr);
    // The loss is told to bid7 as well. It is idle, so the call does nothing, and its key is
    // absent from the list of losses below.
    for (ad::AdBidder* b : bidders) b == winner ? b->notifyWin() : b->notifyLoss();
    EXPECT_EQ(winner->adapter->getAdKey(), "bid3");
    EXPECT_EQ(winner->adapter->getAdType(), ad::AdType_Interstitial_Criteo_Bid);
    EXPECT_EQ(javaCalls("bidNotifyWin"), std::vector<std::string>{"bid3"});
    EXPECT_EQ(javaCalls("bidNotifyLoss"),
              (std::vector<std::string>{"bid0", "bid1", "bid2", "bid4", "bid5", "bid6"}));
    EXPECT_EQ(bidders[7]->bidState, ad::AdBidState_Idle) << "the silent bidder is told nothing";
}

TEST_F(AdBidderTest, TheWinnerLoadsAndShowsThroughItsAdapterAndRefusesQueriesUntilShown) {
    ad::AdBidder* fb = bidder(ad::AdShowType_Interstitial, "facebook", "I-FbBid");
    // The function may be null when the caller does not wait for the answer.
    fb->requestPrice(nullptr);
    javaSays("nativeCallbackOnPriceReady", {"I-FbBid", 3.f});
    fb->notifyWin();
    fb->preloadAd();
    EXPECT_EQ(fb->bidState, ad::AdBidState_Loading);
    javaSays("nativeOnAdLoaded", {"I-FbBid"});
    // The callback is addressed to the adapter's key, and the bidder follows its adapter from
    // loading to loaded.
    EXPECT_EQ(fb->bidState, ad::AdBidState_Loaded);
    java().clearCalls();
    int done = 0;
    fb->requestPrice([&] { ++done; });
    EXPECT_TRUE(javaCalls("bidQueryPrice").empty()) << "no query while loaded";
    // Five seconds exceed the query limit. A refused query starts no time-out either, so its
    // function never runs and a caller must not wait for it.
    step(5);
    EXPECT_EQ(done, 0);

    struct Page : ad::AdIntersitialShowListener {
        std::vector<std::string> heard;
        void onIntersitialAdShown(ad::AdAdapter* a) override { heard.push_back("shown " + a->getAdKey()); }
        void onIntersitialAdClosed(ad::AdAdapter* a) override { heard.push_back("closed " + a->getAdKey()); }
    } page;
    fb->showAd(&page);
    EXPECT_EQ(javaCalls("show"), std::vector<std::string>{"I-FbBid"});
    javaSays("nativeOnAdShow", {"I-FbBid"});
    // Being shown already frees the bidder for a new query, without waiting for the close.
    EXPECT_EQ(fb->bidState, ad::AdBidState_Idle);
    javaSays("nativeOnAdClosed", {"I-FbBid"});
    // The close still reaches the page although the bidder is idle by then.
    EXPECT_EQ((std::vector<std::string>{"shown I-FbBid", "closed I-FbBid"}), page.heard);
    // Lost is no end: a new query starts.
    fb->requestPrice(nullptr);
    javaSays("nativeCallbackOnPriceReady", {"I-FbBid", 1.f});
    fb->notifyLoss();
    fb->requestPrice(nullptr);
    EXPECT_EQ(fb->bidState, ad::AdBidState_Querying);
    javaSays("nativeCallbackOnFacebookGotEncryptCPM", {"I-FbBid", "enc-cpm"});
    // The encrypted value comes in a callback of its own, apart from the price, and is kept on the
    // bidder.
    EXPECT_EQ(fb->encryptedCpm, "enc-cpm");
}

TEST_F(AdBidderTest, AFacebookBiddingBannerShownAsksTheNextPriceACriteoOneDoesNot) {
    std::vector<int> queries;
    // The replacement records the seconds of each query, so the test sees both how often and with
    // what value a price is asked for.
    ad::AdUtils::shared()->getBanner()->setPriceQuery([&](int seconds) { queries.push_back(seconds); });
    ad::AdBidder* fb = bidder(ad::AdShowType_Banner, "facebook", "B-FbBid");
    ad::AdBidder* criteo = bidder(ad::AdShowType_Banner, "criteo", "B-Criteo");
    EXPECT_EQ(fb->adapter->getAdType(), ad::AdType_Banner_Facebook_Bid);
    EXPECT_EQ(criteo->adapter->getAdType(), ad::AdType_Banner_Criteo_Bid);
    EXPECT_EQ(ad::AdBidderFactory::adTypeForPlatform(ad::AdShowType_Banner, "facebook"),
              ad::AdType_Banner_Criteo_Bid);
    EXPECT_EQ(ad::AdBidderFactory::adTypeForPlatform(static_cast<ad::AdShowType>(7), "facebook"), 0);

    fb->showBanner();
    EXPECT_EQ(javaCalls("show"), std::vector<std::string>{"B-FbBid"});
    javaSays("nativeOnAdShow", {"B-FbBid"});
    // The query follows the Java side's report that the banner is showing, and carries the default
    // level time.
    EXPECT_EQ(queries, std::vector<int>{ad::AdTimeCountUtils::kDefaultLevelTime});
    criteo->showBanner();
    EXPECT_EQ(javaCalls("show").size(), 1u) << "a plain adapter shows no banner";
    // The Criteo unit never got a show on the Java side, so its shown event is passed in by hand.
    // The count must stay at 1.
    criteo->onBannerAdShown(criteo->adapter);
    EXPECT_EQ(queries.size(), 1u);
    // The banner's close asks again.
    javaSays("nativeOnAdClosed", {"B-FbBid"});
    EXPECT_EQ(queries.size(), 2u);
}

TEST_F(AdBidderTest, TheFactoriesKeepOneObjectPerKey) {
    // The rows without a match matter most: a platform with no banner type, a name in the wrong
    // case and an unknown kind each give the unknown type instead of a near match.
    struct Case {
        ad::AdShowType kind;
        const char* platform;
        ad::AdType adapterType;
    } cases[] = {
        {ad::AdShowType_Banner, "quorvid", ad::AdType_Native_Quorvid},
        {ad::AdShowType_Banner, "vungle", ad::AdType_Unknown},
        {ad::AdShowType_Interstitial, "admob_open", ad::AdType_Interstitial_AdmobOpen},
        {ad::AdShowType_Video, "ironsource", ad::AdType_Video_IronSource},
        {ad::AdShowType_Banner, "applovin", ad::AdType_Banner_Applovin},
        {ad::AdShowType_Interstitial, "Admob", ad::AdType_Unknown},
        {ad::AdShowType_Unknown, "admob", ad::AdType_Unknown},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ad::AdAdapterFactory::adTypeForPlatform(c.kind, c.platform), c.adapterType) << c.platform;
    ad::AdBidder* first = bidder(ad::AdShowType_Video, "facebook", "same");
    // The second call names another kind and platform but gets the first bidder back unchanged, so
    // a key must not be shared between placements.
    EXPECT_EQ(bidder(ad::AdShowType_Interstitial, "criteo", "same"), first);
    // The bidder's adapter is registered under the same key, which is how the Java side's load and
    // show callbacks find it.
    EXPECT_EQ(first->adapter, ad::AdAdapterFactory::getInstance()->getAdapter("same"));
    // These lookups only search. Unlike the creating calls they return null for an unknown key, so
    // their result has to be checked.
    EXPECT_EQ(ad::AdAdapterFactory::getInstance()->getAdapter("nothing"), nullptr);
    EXPECT_EQ(ad::AdBidderFactory::getInstance()->getBidder("nothing"), nullptr);
    // A price for an unknown bidder is ignored.
    javaSays("nativeCallbackOnPriceReady", {"nothing", 1.f});
}

}  // namespace
