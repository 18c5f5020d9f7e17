/*
 * Checks the running totals of ad worth and ad shows against the settings they are stored in. The
 * tests add shows through addUserTotalAdWorthForAdType, then read the result back through the
 * getters, as raw stored text, or after restart() from new singletons that have just the settings
 * to go by. One test listens in on an add to see the order of its steps. The last test turns to
 * the log sender, where a write shows up as a pending change in the settings.
 */
#include <gtest/gtest.h>

#include <vector>

#include "AdWorthTestSupport.h"
#include "QuorvidAd/worth/AdWorthListeners.h"

namespace {

using ad::AdWorthDataUtils;

// Fetched anew on each call, because restart() drops the singletons and a pointer kept from before
// it would be stale.
AdWorthDataUtils* totals() {
    return AdWorthDataUtils::getInstance();
}

class AdWorthTotalsTest : public AdWorthTestFixture {};

TEST_F(AdWorthTotalsTest, EveryShowIsCountedPerKeyAndInTotalAndSurvivesARestart) {
    EXPECT_EQ(totals()->getUserTotalAdWorth(), 0.f);
    EXPECT_EQ(totals()->getUserTotalAdShow(), 0);

    totals()->addUserTotalAdWorthForAdType("k", 1.5f);
    // 1.5 and 2.25 have exact binary forms, so sums compare with EXPECT_EQ and the JSON text
    // carries no rounding digits.
    EXPECT_EQ(stored(AdWorthDataUtils::kWorthByAdKeyKey), "{\"k\":1.5}");
    EXPECT_EQ(stored(AdWorthDataUtils::kShowsByAdKeyKey), "{\"k\":1}");
    EXPECT_EQ(store()->getFloatForKey(AdWorthDataUtils::kTotalWorthKey), 1.5f);
    EXPECT_EQ(store()->getIntegerForKey(AdWorthDataUtils::kTotalShowsKey), 1);

    // A key without a price still counts its show.
    totals()->addUserTotalAdWorthForAdType("k", 0.f);
    totals()->addUserTotalAdWorthForAdType("b_key", 2.25f);

    restart();
    // 1.5 + 0 + 2.25 gives 3.75 over three shows; the unpriced one raised the count of k to 2 and
    // left its worth at 1.5.
    EXPECT_EQ(totals()->getUserTotalAdWorth(), 3.75f);
    EXPECT_EQ(totals()->getUserTotalAdShow(), 3);
    EXPECT_EQ(totals()->getUserTotalAdWorthForAdKey("k"), 1.5f);
    EXPECT_EQ(totals()->getUserTotalAdShowForKey("k"), 2);
    EXPECT_EQ(totals()->getUserTotalAdWorthForAdKey("b_key"), 2.25f);
    EXPECT_EQ(totals()->getUserTotalAdShowForKey("b_key"), 1);
    EXPECT_EQ(totals()->getUserTotalAdShowForKey("never"), 0);
    EXPECT_EQ(totals()->getUserTotalAdWorthForAdKey("never"), 0.f);
    // Asking for the unknown key has stored no entry for it. Keys are written in sorted order, so
    // b_key leads although k was added first.
    EXPECT_EQ(stored(AdWorthDataUtils::kWorthByAdKeyKey), "{\"b_key\":2.25,\"k\":1.5}");
}

TEST_F(AdWorthTotalsTest, ADamagedStoredMapStartsEmptyWhileItsTotalStays) {
    struct Case {
        const char* what;
        const char* worths;
        const char* shows;
    };
    const Case cases[] = {
        {"not JSON", "{\"k\":1.5", "[1"},
        {"not an object", "[1.5]", "7"},
        {"non-numbers and huge numbers", "{\"k\":\"x\",\"h\":1e300}", "{\"k\":\"x\",\"h\":1e300}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store()->setStringForKey(AdWorthDataUtils::kWorthByAdKeyKey, c.worths);
        store()->setStringForKey(AdWorthDataUtils::kShowsByAdKeyKey, c.shows);
        // The totals have settings of their own, apart from the maps, so 4.5 and 9 must stand
        // although no readable map entry adds up to them.
        store()->setFloatForKey(AdWorthDataUtils::kTotalWorthKey, 4.5f);
        store()->setIntegerForKey(AdWorthDataUtils::kTotalShowsKey, 9);
        restart();
        EXPECT_EQ(totals()->getUserTotalAdWorth(), 4.5f);
        EXPECT_EQ(totals()->getUserTotalAdShow(), 9);
        EXPECT_EQ(totals()->getUserTotalAdWorthForAdKey("k"), 0.f);
        EXPECT_EQ(totals()->getUserTotalAdShowForKey("k"), 0);
        // An add on top of a damaged map works as on a new one: k goes from 0 to 1, while the
        // total goes on from 9 to 10.
        totals()->addUserTotalAdWorthForAdType("k", 1.f);
        EXPECT_EQ(totals()->getUserTotalAdWorthForAdKey("k"), 1.f);
        EXPECT_EQ(totals()->getUserTotalAdShow(), 10);
    }
    // A huge stored number reads as the largest float, not as undefined behaviour.
    EXPECT_EQ(totals()->getUserTotalAdWorthForAdKey("h"), std::numeric_limits<float>::max());
    // The key h comes from the last row of cases, whose singleton is still live after the loop, so
    // that row has to stay last.
    EXPECT_EQ(totals()->getUserTotalAdShowForKey("h"), std::numeric_limits<int>::max());
}

TEST_F(AdWorthTotalsTest, EachShowIsHandedOnAfterTheTotalsTookIt) {
    std::vector<std::string> heard;
    // Both listeners read the totals from inside the call, so the text records what was held at
    // that moment. Called before the add, the first entry would end in "total 0.000000".
    ad::AdWorthListeners::get().addUserOldTotalAdWorthNum = [&](float worth) {
        heard.push_back("worth " + std::to_string(worth) + " total " +
                        std::to_string(totals()->getUserTotalAdWorth()));
    };
    ad::AdWorthListeners::get().countAdshowNumForEvent = [&] {
        heard.push_back("show " + std::to_string(totals()->getUserTotalAdShow()));
    };
    totals()->addUserTotalAdWorthForAdType("k", 0.5f);
    totals()->addUserTotalAdWorthForAdType("k", 0.25f);
    EXPECT_EQ(heard, (std::vector<std::string>{"worth 0.500000 total 0.500000", "show 1",
                                               "worth 0.250000 total 0.750000", "show 2"}));
    // The ad-revenue counter of the secondary conversions took both.
    EXPECT_FLOAT_EQ(store()->getFloatForKey("UnityEventsSaveKey_AdRevenueEcmpCount"), 0.75f);
}

TEST_F(AdWorthTotalsTest, TheLogStoresANewCountryOnly) {
    struct Case {
        const char* what;
        const char* storedBefore;  // nullptr: nothing stored
        const char* given;
        bool writes;
    };
    const Case cases[] = {
        {"nothing stored", nullptr, "DE", true},
        {"the same country", "DE", "DE", false},
        {"another country", "US", "DE", true},
        {"an empty stored country", "", "DE", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        store()->deleteValueForKey(ad::AdWorthLogSender::kCountryKey);
        if (c.storedBefore) store()->setStringForKey(ad::AdWorthLogSender::kCountryKey, c.storedBefore);
        // Clears the pending mark left by the two lines above, so that hasPendingChanges() answers
        // for onAdWorthCountryGot alone.
        store()->flush();
        ad::AdWorthLogSender::getInstance()->onAdWorthCountryGot(c.given);
        EXPECT_EQ(store()->hasPendingChanges(), c.writes);
        EXPECT_EQ(stored(ad::AdWorthLogSender::kCountryKey), c.given);
    }
}

}  // namespace
