// The Java ad bridge's edges: a Java side without a method answers the
// fallback, and an event for a key no unit or bidder holds changes nothing,
// while one with an empty error text still reaches its unit.
#include "AdTestSupport.h"
#include "QuorvidAd/layer/AdAdapterFactory.h"
#include "QuorvidAd/layer/AdBidderFactory.h"

namespace {

// java() stands in for the Java side: methods can be removed, added or given answers, and calls to
// it are recorded. javaSays raises an event the other way, so one test goes out through
// AdPlatformUtils and the other comes in to units and bidders.
class AdBridgeTest : public AdTestFixture {};

TEST_F(AdBridgeTest, AMissingJavaMethodIsANoOpWithItsFallback) {
    java().removeMethod(ad::AdPlatformUtils::kClassPath, "show");
    // A void call has no fallback to compare, so coming back from it at all is the proof.
    ad::AdPlatformUtils::show("U");
    EXPECT_FALSE(ad::AdPlatformUtils::isReady("U"));
    EXPECT_EQ(ad::AdPlatformUtils::getNativeAdContent("U"), "");
    EXPECT_EQ(ad::AdPlatformUtils::getFacebookAdCacheDir(), "");
    // With an answer set, the same call returns true, which shows that the false above was only
    // the fallback.
    java().setAnswer(ad::AdPlatformUtils::kClassPath, "isReady", platform::JavaValue(true));
    EXPECT_TRUE(ad::AdPlatformUtils::isReady("U"));
    java().addMethod(ad::AdPlatformUtils::kClassPath, "initPlatformAdpters");
    ad::AdPlatformUtils::initPlatformAdpters(3, "app", "extra");
    const auto starts = java().callsTo("initPlatformAdpters");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].signature, "(ILjava/lang/String;Ljava/lang/String;)V");
    EXPECT_TRUE(starts[0].found);
}

TEST_F(AdBridgeTest, EventsReachTheUnitOrBidderOfTheirKeyAndNoOther) {
    ad::AdAdapter* unit = ad::AdAdapterFactory::getInstance()->getOrCreateAdapter(
        ad::AdType_Interstitial_Admob, "I-Admob", "I-Admob");
    ad::AdBidder* bidder =
        ad::AdBidderFactory::getInstance()->getOrCreateAdapter(ad::AdShowType_Video, "facebook", "V-Bid");
    for (const char* event : {"nativeOnAdLoaded", "nativeOnAdShow", "nativeOnAdClosed", "nativeOnAdClicked",
                              "nativeOnVideoAdRewardGot", "nativeOnAdStartLoading"})
        javaSays(event, {"no-such-unit"});
    javaSays("nativeCallbackOnPriceReady", {"no-such-bidder", 3.f});
    EXPECT_EQ(unit->getLoadState(), ad::AdLoadState_Idle);
    EXPECT_EQ(bidder->bidState, ad::AdBidState_Idle);

    javaSays("nativeOnAdLoaded", {"I-Admob"});
    EXPECT_EQ(unit->getLoadState(), ad::AdLoadState_Loaded);
    // The unit was Loaded just before, so Failed can only come from this event.
    javaSays("nativeOnAdLoadError", {"I-Admob", false, ""});
    EXPECT_EQ(unit->getLoadState(), ad::AdLoadState_Failed);
    // The bidder answers to V-Bid, the last argument it was created with, not to the network name.
    javaSays("nativeCallbackOnFacebookGotEncryptCPM", {"V-Bid", "opaque"});
    EXPECT_EQ(bidder->encryptedCpm, "opaque");
}

}  // namespace
