// The promotion-popup scheduler over simulated days: the once-a-day record
// kept by later runs of the day and cleared by a new day, the gap after a
// close, a chain that ends at its first popup that cannot show, and
// placements the document does not offer.
#include "AdTestSupport.h"
#include "QuorvidAd/IAPAdsMgr.h"
#include "QuorvidAd/PromotionPopups.h"
#include "TimeModule.h"
#include "components/Social/LeaderboardModule.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/base/UserDefault.h"

namespace {

class PromotionPopupTest : public AdTestFixture {
protected:
    void SetUp() override {
        AdTestFixture::SetUp();
        // HomePage is offered with an empty chain, so its runs open nothing. GameFailed names an
        // id that is not registered and then the same popup twice, for the filtering and the chain
        // tests.
        ASSERT_TRUE(manager()->loadDocument(R"({"ad": {"global": {"showGap": 30}, "interstitials": {
            "HomePage": {"configs": []},
            "GameFailed": {"configs": [77, 2, 2]},
            "InMapEnterForeground": {"configs": [2]}}}})"));
    }
    static IAPAdsMgr* manager() { return IAPAdsMgr::getInstance(); }
    static engine::UserDefault* store() { return engine::UserDefault::getInstance(); }
    // The default of -1 tells a mask that was never stored from a stored mask of 0.
    static int storedMask() { return store()->getIntegerForKey(IAPAdsMgr::kShownMaskKey, -1); }
    // Returns how often the done callback ran, which should be 1 however many popups the chain
    // holds. The callback refers to a local, so it must not run after showAllAd has returned here.
    static int runAll(IAPAdsPlacement placement) {
        int done = 0;
        manager()->showAllAd(placement, [&done] { ++done; });
        return done;
    }
    // Takes fractions: 0.01 is 864 seconds, which the tests use as a later moment of the same day.
    static void passDays(double days) { engine::Clock::getInstance().advanceWallTime(days * 86400.0); }
};

// The rows stand in the order in which ids() lists the registered popups, since the collected ids
// are compared as a whole at the end. The week task takes a run of ids that share one name and
// pacing.
TEST_F(PromotionPopupTest, EveryPopupTheDocumentMayNameIsRegisteredByItsOwnFileWithItsPacing) {
    const struct {
        int id;
        const char* name;
        PromotionPacing pacing;
    } popups[] = {
        {IAPAdsPopup_DailyReward, "DailyReward", PromotionPacing::Daily},
        {IAPAdsPopup_BestOffer, "Lt_BestOffer", PromotionPacing::Gap},
        {IAPAdsPopup_FirstCharge, "FirstChargeTipsUI", PromotionPacing::Always},
        {IAPAdsPopup_Leaderboard, "LeaderboardShortcutUI", PromotionPacing::Daily},
        {IAPAdsPopup_RouletteTips, "RouletteTipsUI", PromotionPacing::Daily},
        {IAPAdsPopup_WeekTask, "WeekTaskModule", PromotionPacing::Gap},
        {IAPAdsPopup_WeekTask + 1, "WeekTaskModule", PromotionPacing::Gap},
        {IAPAdsPopup_WeekTask + 2, "WeekTaskModule", PromotionPacing::Gap},
        {IAPAdsPopup_WeekTask + 3, "WeekTaskModule", PromotionPacing::Gap},
        {IAPAdsPopup_WeekTaskLast, "WeekTaskModule", PromotionPacing::Gap},
    };
    std::vector<int> ids;
    for (const auto& expected : popups) {
        ids.push_back(expected.id);
        const PromotionPopup* popup = PromotionPopups::find(expected.id);
        // Stops the test before the null pointer would be read in the checks below.
        ASSERT_NE(popup, nullptr) << expected.id;
        EXPECT_STREQ(popup->name, expected.name);
        EXPECT_EQ(popup->pacing, expected.pacing) << expected.name;
    }
    EXPECT_EQ(PromotionPopups::ids(), ids) << "no other id";
    EXPECT_FALSE(manager()->isReady(77)) << "an id nobody registered is never ready";
}

TEST_F(PromotionPopupTest, TheDailyRecordIsKeptByLaterRunsOfTheDayAndClearedByANewDay) {
    EXPECT_EQ(runAll(IAPAdsPlacement_HomePage), 1);
    EXPECT_EQ(store()->getStringForKey(IAPAdsMgr::kLastLoginKey), std::to_string(TimeModule::getLocalTime()))
        << "the first run starts the day";
    // The run writes a mask of 0 although it opened nothing, so the key is no longer at its -1
    // default.
    EXPECT_EQ(storedMask(), 0);

    // A run of this day opened the daily reward.
    store()->setIntegerForKey(IAPAdsMgr::kShownMaskKey, 1 << IAPAdsPopup_DailyReward);
    passDays(0.01);
    EXPECT_EQ(runAll(IAPAdsPlacement_HomePage), 1);
    // The mask holds one bit per popup id. The daily reward has id 0, so its record is 1 << 0 = 1.
    EXPECT_EQ(storedMask(), 1) << "a later run of the day that opens none keeps the record";
    EXPECT_FALSE(manager()->isCanShow(IAPAdsPopup_DailyReward));
    // The other daily popup has its own bit, which is still clear, so it is not held back.
    EXPECT_TRUE(manager()->isCanShow(IAPAdsPopup_Leaderboard));

    // The record is cleared by the first run of the new day, so the run has to come before the
    // checks.
    passDays(1);
    EXPECT_EQ(runAll(IAPAdsPlacement_HomePage), 1);
    EXPECT_EQ(storedMask(), 0) << "a new day clears the record";
    EXPECT_TRUE(manager()->isCanShow(IAPAdsPopup_DailyReward));
    EXPECT_EQ(store()->getStringForKey(IAPAdsMgr::kLastLoginKey),
              std::to_string(TimeModule::getInstance()->getServerTime()));
}

TEST_F(PromotionPopupTest, ARunThatOffersADailyPopupRecordsItForTheRestOfTheDay) {
    ASSERT_TRUE(manager()->loadDocument(R"({"ad": {"interstitials": {"HomePage": {"configs": [3]}}}})"));
    // The leaderboard popup is ready only once its level is unlocked; the player is put one level
    // past it. The ASSERT that follows makes sure the run has a popup to offer at all.
    MPlayerData::getInstance()->unLockLevel(LeaderboardModule::getUnlockLevel() + 1, 0);
    ASSERT_EQ(manager()->getAllAdId(IAPAdsPlacement_HomePage), (std::vector<int>{IAPAdsPopup_Leaderboard}));
    EXPECT_EQ(runAll(IAPAdsPlacement_HomePage), 1);
    // The popup's id is 3, so the stored mask is 1 << 3 = 8.
    EXPECT_EQ(storedMask(), 1 << IAPAdsPopup_Leaderboard) << "the run's own popup reaches the store";
    EXPECT_FALSE(manager()->isCanShow(IAPAdsPopup_Leaderboard));
    passDays(0.01);
    EXPECT_EQ(runAll(IAPAdsPlacement_HomePage), 1);
    EXPECT_EQ(storedMask(), 1 << IAPAdsPopup_Leaderboard) << "not offered again, still recorded";
}

TEST_F(PromotionPopupTest, GapPacedPopupsWaitForTheGapAfterTheLastClose) {
    // The document gives the gap in seconds, the manager in milliseconds: 30 becomes 30000.
    EXPECT_EQ(manager()->getShowGap(), 30000);
    manager()->closeAd();
    const struct {
        double seconds;
        // The seconds are added to one another, so the checks fall 0, 29.9 and 30 seconds after
        // the close. At exactly the gap the popup may show again.
        bool canShow;
    } steps[] = {{0, false}, {29.9, false}, {0.1, true}};
    for (const auto& step : steps) {
        engine::Clock::getInstance().advanceWallTime(step.seconds);
        // Both popups wait on the same last close; the gap is not counted for each popup apart.
        EXPECT_EQ(manager()->isCanShow(IAPAdsPopup_BestOffer), step.canShow) << step.seconds;
        EXPECT_EQ(manager()->isCanShow(IAPAdsPopup_WeekTask + 2), step.canShow);
    }
    EXPECT_TRUE(manager()->isCanShow(IAPAdsPopup_FirstCharge)) << "not paced";
    // The gap is over by now, so only the show state can be what holds the popup back.
    manager()->setShowState(IAPAdsPopup_BestOffer, true);
    EXPECT_FALSE(manager()->isCanShow(IAPAdsPopup_BestOffer)) << "not while it is up";
}

TEST_F(PromotionPopupTest, AChainEndsAtItsFirstPopupThatCannotShowAndRunsDoneOnce) {
    EXPECT_TRUE(manager()->getAllAdId(IAPAdsPlacement_GameFailed).empty()) << "popup 2 is not ready yet";
    store()->setBoolForKey(IAPAdsMgr::kFirstChargeKey, true);
    // An id the document names twice stays in the list twice; only ids that are not ready are
    // dropped.
    EXPECT_EQ(manager()->getAllAdId(IAPAdsPlacement_GameFailed), (std::vector<int>{2, 2}))
        << "77 is never ready";
    EXPECT_EQ(manager()->getAdId(IAPAdsPlacement_GameFailed), 2);

    // With popup 2 marked as up, the chain 2, 2 cannot show its first entry and ends there. The
    // state must still be set afterwards, since a run that opened or closed the popup would have
    // cleared it.
    manager()->setShowState(IAPAdsPopup_FirstCharge, true);
    EXPECT_EQ(runAll(IAPAdsPlacement_GameFailed), 1);
    EXPECT_TRUE(manager()->isShow(IAPAdsPopup_FirstCharge)) << "nothing opened or closed";

    // Popups that cannot come up (no screen here) close at once: the chain goes on and ends once.
    manager()->setShowState(IAPAdsPopup_FirstCharge, false);
    // Both entries are gone through this time, yet done runs once for the chain, not once per
    // popup.
    EXPECT_EQ(runAll(IAPAdsPlacement_GameFailed), 1);
    EXPECT_FALSE(manager()->isShow(IAPAdsPopup_FirstCharge));
    int done = 0;
    manager()->showAd(IAPAdsPlacement_GameFailed, [&done] { ++done; });
    EXPECT_EQ(done, 1);
    // The test does not move the clock between showAd and this check, so the times can be compared
    // exactly.
    EXPECT_EQ(manager()->getLastCloseTime(), engine::Clock::getInstance().unixTimeMillis())
        << "showAd records the close";
}

TEST_F(PromotionPopupTest, PlacementsTheDocumentDoesNotOfferOpenNothing) {
    store()->setBoolForKey(IAPAdsMgr::kFirstChargeKey, true);
    // Popup 2 is ready here, as the first-charge key is set; it is the placement's own condition
    // that gives -1.
    EXPECT_EQ(manager()->getAdId(IAPAdsPlacement_InMapEnterForeground), -1) << "no home layer on screen";
    EXPECT_EQ(manager()->getAdId(IAPAdsPlacement_ShopClose), -1);
    EXPECT_FALSE(manager()->isReady(IAPAdsPopup_WeekTask)) << "no server time yet";
    EXPECT_FALSE(manager()->isReady(10));
    // The text breaks off after "ad":, so loading fails. The failure also drops the document
    // loaded in SetUp: the gap falls to 0 and GameFailed, which had a ready popup, now offers
    // none.
    ASSERT_FALSE(manager()->loadDocument("{\"ad\":"));
    EXPECT_EQ(manager()->getShowGap(), 0);
    EXPECT_EQ(manager()->getAdId(IAPAdsPlacement_GameFailed), -1);
    int done = 0;
    manager()->showAd(IAPAdsPlacement_GameFailed, [&done] { ++done; });
    // Done runs even when there is nothing to show, so a caller that waits for it can go on.
    EXPECT_EQ(done, 1);
}

}  // namespace
