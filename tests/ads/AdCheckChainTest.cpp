// A page's check chain: its gates by the highest level reached, the day
// since the first launch and the gap since the last interstitial closed;
// the kinds of ad types and the resume ad's condition.
#include "AdTestSupport.h"
#include "QuorvidAd/AdUtils.h"
#include "QuorvidAd/layer/AdCheckChain.h"
#include "QuorvidAd/layer/AdConditionGameResume.h"
#include "QuorvidAd/layer/AdGlobalData.h"
#include "QuorvidAd/layer/AdTypes.h"
#include "QuorvidFile.h"

namespace {

// Each test builds a chain from a page's control object and then moves the level, the wall clock
// or the last close under it. A chain reads these at every check, so one chain can be asked again
// and give a new answer. No test waits in real time.
class AdCheckChainTest : public AdTestFixture {
protected:
    void SetUp() override {
        AdTestFixture::SetUp();
        // The clock counts seconds and the file keeps minutes, hence the division by 60. With the
        // first launch at the start of the clock, each test begins in the first minute of day 1.
        QuorvidFile::getInstance()->setFirstLaunchMin(static_cast<int>(kStartClock / 60));
    }
    // Starts the gap that the interstitial chains measure. Until it has been called they see no
    // close at all and let the page through.
    static void closeInterstitialNow() {
        ad::AdGlobalData::getInstance()->updateLastInstersitialAdShowTime();
    }
    static void wallClockOn(double seconds) { engine::Clock::getInstance().advanceWallTime(seconds); }
};

TEST_F(AdCheckChainTest, AnInterstitialPageWithoutMembersHoldsOnlyTheGlobalGap) {
    ad::AdCheckChain* bare = ad::AdCheckChain::create()->initForIntersitialPage({});
    ASSERT_EQ(bare->getCheckers().size(), 1u);
    // The cast gives null for a checker of another kind, so the assertion below must come before
    // the gap is read.
    auto* gap = dynamic_cast<ad::AdInterstitialShowGapChecker*>(bare->getCheckers().at(0));
    ASSERT_NE(gap, nullptr);
    // With no configuration read, the gap is the default of 5 seconds, held in milliseconds.
    EXPECT_EQ(gap->getGapMs(), 5000);
    // The configuration's gap, once read, is the one new pages get.
    const char* section = R"({"pools": {}, "pools_load_strategy": {}, "pages": {}})";
    ASSERT_TRUE(ad::AdUtils::shared()->applyAdConfig(json11::Json(
        object(std::string(R"({"platform_ids": [], "global": {"showGap": 40, "bci": 50}, "banners": )") +
               section + R"(, "interstitials": )" + section + R"(, "videos": )" + section + "}"))));
    auto* later = dynamic_cast<ad::AdInterstitialShowGapChecker*>(
        ad::AdCheckChain::create()->initForIntersitialPage({})->getCheckers().at(0));
    // The showGap of 40 seconds times 1000. This page was made after the reading, so it takes the
    // new value.
    EXPECT_EQ(later->getGapMs(), 40000);
    // Banner and video pages without members always pass.
    EXPECT_TRUE(ad::AdCheckChain::create()->initForBannerPage({})->check());
    EXPECT_TRUE(ad::AdCheckChain::create()->initForVideoPage(object(R"({"msg": 99})"))->check());
}

TEST_F(AdCheckChainTest, TheLevelGateOpensAtItsLevel) {
    ad::AdCheckChain* chain = ad::AdCheckChain::create()->initForBannerPage(object(R"({"level": 5})"));
    // The highest level is set after the chain was made. 4 is below the gate of 5 and fails, while
    // 5 itself passes, so the bound is inclusive.
    QuorvidFile::getInstance()->setMaxLevel(4);
    EXPECT_FALSE(chain->check());
    QuorvidFile::getInstance()->setMaxLevel(5);
    EXPECT_TRUE(chain->check());
    // A level that is not a number reads as 0: no gate.
    EXPECT_TRUE(ad::AdCheckChain::create()->initForBannerPage(object(R"({"level": "9"})"))->check());
}

TEST_F(AdCheckChainTest, TheDayGateOpensAfterTheFirstDay) {
    ad::AdCheckChain* chain = ad::AdCheckChain::create()->initForVideoPage(object(R"({"d": 2})"));
    EXPECT_FALSE(chain->check());
    // 24 * 3600 - 60 is 86,340 seconds, one minute short of a full day. The next step of 60
    // reaches 86,400, and the day counted from 1 becomes 2.
    wallClockOn(24 * 3600 - 60);
    EXPECT_FALSE(chain->check()) << "23 h 59 min after the first launch is day 1";
    wallClockOn(60);
    EXPECT_TRUE(chain->check()) << "hour 24 is day 2";
}

TEST_F(AdCheckChainTest, TheGapRunsFromTheLastInterstitialsClose) {
    ad::AdCheckChain* chain = ad::AdCheckChain::create()->initForIntersitialPage(object(R"({"msg": 30})"));
    EXPECT_TRUE(chain->check()) << "no interstitial closed since launch";
    closeInterstitialNow();
    // The gap of 30 seconds is compared to the millisecond: 29,999 ms fails, and the last 0.001 s
    // makes 30,000 ms, which passes. An elapsed time equal to the gap is enough.
    wallClockOn(29.999);
    EXPECT_FALSE(chain->check());
    wallClockOn(0.001);
    EXPECT_TRUE(chain->check());
}

TEST_F(AdCheckChainTest, AGapPastTwentyFiveDaysStaysAGap) {
    // 3,000,000 s in milliseconds does not fit 32 bits; it must not wrap into a negative gap.
    ad::AdCheckChain* chain =
        ad::AdCheckChain::create()->initForIntersitialPage(object(R"({"msg": 3000000})"));
    closeInterstitialNow();
    // 3,000,000 s is 3,000,000,000 ms, above the 32-bit limit of 2,147,483,647. Wrapped, it would
    // be -1,294,967,296, and any elapsed time, such as this hour, would pass.
    wallClockOn(3600);
    EXPECT_FALSE(chain->check());
    // Now 3,003,600 seconds have gone by since the close, more than the gap, so the gate does open
    // in the end.
    wallClockOn(3000000);
    EXPECT_TRUE(chain->check());
}

TEST_F(AdCheckChainTest, EveryGateMustHoldAndTheFirstFailureEndsTheAsking) {
    ad::AdCheckChain* chain =
        ad::AdCheckChain::create()->initForIntersitialPage(object(R"({"level": 3, "d": 1, "msg": 10})"));
    // One checker for each of level, day and gap: a page with its own msg does not get the global
    // gap as a fourth.
    ASSERT_EQ(chain->getCheckers().size(), 3u);
    struct Case {
        const char* what;
        int maxLevel;
        double secondsSinceClose;
        bool passes;
    } cases[] = {
        {"level too low, gap over", 2, 60, false},
        {"level reached, gap running", 3, 5, false},
        {"level reached, gap over", 3, 10, true},
    };
    // The chain and the clock run on through the rows. Each row stamps a new close before it
    // steps, so its seconds count from its own close. The day gate of 1 holds from the first
    // launch and never decides a row.
    for (const Case& c : cases) {
        QuorvidFile::getInstance()->setMaxLevel(c.maxLevel);
        closeInterstitialNow();
        wallClockOn(c.secondsSinceClose);
        EXPECT_EQ(chain->check(), c.passes) << c.what;
    }
}

// The kind sorts a type into banner, interstitial or video, and the predicates are narrower. 402
// is of the banner kind while isAdTypeBannerAd denies it, so code that branches on a predicate
// cannot be switched to the kind, or back, without changing which types it takes.
TEST_F(AdCheckChainTest, ShowKindsAreWiderThanTheKindPredicates) {
    struct Case {
        int type;
        ad::AdShowType kind;
        bool banner, interstitial, video, facebook, admob;
    } cases[] = {
        {402, ad::AdShowType_Banner, false, false, false, false, false},
        {403, ad::AdShowType_Banner, true, false, false, false, false},
        {309, ad::AdShowType_Video, false, false, false, true, false},
        {301, ad::AdShowType_Video, false, false, true, true, false},
        {206, ad::AdShowType_Interstitial, false, true, false, false, false},
        {110, ad::AdShowType_Interstitial, false, false, false, false, false},
        {500, ad::AdShowType_Interstitial, false, false, false, false, true},
        {400, ad::AdShowType_Banner, true, false, false, false, true},
        {106, ad::AdShowType_Unknown, false, false, false, false, false},
        {404, ad::AdShowType_Unknown, false, false, false, false, false},
        {999, ad::AdShowType_Unknown, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        // The cast lets the table hold plain numbers, among them 106, 404 and 999, which map to
        // the unknown kind and satisfy no predicate.
        const auto type = static_cast<ad::AdType>(c.type);
        EXPECT_EQ(ad::getAdShowTypeByAdType(type), c.kind) << c.type;
        EXPECT_EQ(ad::isAdTypeBannerAd(type), c.banner) << c.type;
        EXPECT_EQ(ad::isAdTypeIntersitialAd(type), c.interstitial) << c.type;
        EXPECT_EQ(ad::isAdTypeVideoAd(type), c.video) << c.type;
        EXPECT_EQ(ad::isAdTypeFacebookAd(type), c.facebook) << c.type;
        EXPECT_EQ(ad::isAdTypeAdmobAd(type), c.admob) << c.type;
    }
    EXPECT_EQ(ad::adTypeDisplayName(ad::AdType_Banner_Smaato), "AdType_Banner_Smaato");
    // A type may have no display name; the answer is then empty, so callers cannot count on a
    // text.
    EXPECT_EQ(ad::adTypeDisplayName(ad::AdType_Interstitial_AdmobOpen), "");
}

TEST_F(AdCheckChainTest, AReturnAfterAnSdkScreenShowsNoResumeAdButTheNextDoes) {
    ad::AdConditionGameResume* resume = ad::AdConditionGameResume::shared();
    EXPECT_TRUE(resume->isResumeCanShow());
    // The Java side covers the app with an SDK screen.
    javaSays("nativeOnPauseGameByAd", {});
    // Asking does not use up the block. Only onResume lifts it, so the condition has to be asked
    // before onResume is called for the same return.
    EXPECT_FALSE(resume->isResumeCanShow());
    resume->onResume();
    EXPECT_TRUE(resume->isResumeCanShow());
    // This flag blocks on its own, with no SDK screen involved.
    resume->houseAdShowing = true;
    EXPECT_FALSE(resume->isResumeCanShow()) << "a house interstitial is up";
}

}  // namespace
