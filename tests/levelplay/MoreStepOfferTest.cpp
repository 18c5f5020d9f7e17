// The out-of-moves offer over a level that ran out of shots: its buttons by
// level and attempt, the coin, shop, free and video continues with their
// exchanges and records, and giving up (bundle timing, the failure record).
#include <gtest/gtest.h>

#include <set>

#include "LevelFlowFixture.h"
#include "QuorvidAd/MAdUtils.h"
#include "analytics/ZuvGoogleAnalytics.h"
#include "components/GameUI/MoreStepUI.h"
#include "components/Guide/MGuideStyleA.h"
#include "components/HomeUI/MLevelUI.h"
#include "components/ScreenRecord/ScreenRecordController.h"
#include "components/Shop/ShopBundleTips.h"
#include "components/Shop/ShopPopupUI.h"
#include "components/SkillsModule/SkillsBarUI.h"
#include "components/Statistics/DbgInfoMgr.h"
#include "core/gamedata/ItemModule.h"
#include "engine/2d/Label.h"
#include "engine/base/Clock.h"
#include "engine/base/UserDefault.h"
#include "platform/NativeCallbacks.h"
#include "sdk/gtuser2/QuorvidLevelStatistics.h"

namespace {

// Plays levels of a single shot until it is spent, then checks the MoreStepUI offer that opens
// over the game scene. runOutOfShots brings a test to the open offer; the test then sets coins,
// failure count or video scripts and presses buttons by name. A continue ends with added steps and
// the status back at Playing, a refusal with the failed panel on the running scene. Coins, records
// and analytics events live in singletons, so their state is set before the press that uses it.
// Some tests call show again after changing the count, because show is what picks the buttons.
const char* const kButtons[] = {"btn_free", "btn_100", "btn_200", "btn_300", "btn_ads"};

class MoreStepOfferTest : public LevelFlowFixture {
protected:
    // 31 levels of one shot each, so any index up to 30 can be played.
    void SetUp() override {
        LevelFlowFixture::SetUp();
        useLevels(
            std::vector<DrawnLevel>(31, DrawnLevel{1, 1, {" B B R R", "R R D B"}, R"({"D": {"id": 10}})"}));
        launch();
        // As the app's launch hook does: Java's calls land in the frame steps.
        platform::NativeCallbacks::bindToEngineThread();
    }
    // Enters the level and fires its only shot: the offer opens.
    void runOutOfShots(int level) {
        // A test may call this while an earlier level is still up. Its shooter would satisfy the
        // wait below at once, so the old scene is watched and has to be destroyed first.
        engine::WeakRef<MNorGameScene> before(game());
        flow()->levelStartup(level);
        // The level's own scene, its opening run; level 20 opens with a guide
        // box, closed as the player would.
        auto opened = [before] { return !before.get() && shooter() && flow()->getTipsStep() >= 21; };
        // Accepts the guide box as well as the finished opening, because the opening does not
        // complete while the box is up; waiting for it alone would run into the 20 seconds.
        ASSERT_TRUE(stepUntil([opened] { return opened() || guide(); }, 20.f));
        if (MGuideStyleA* box = guide()) box->close();
        ASSERT_TRUE(stepUntil(opened, 20.f)) << "opening sequence stopped at step " << flow()->getTipsStep();
        ASSERT_TRUE(stepUntil([] { return shooter()->isShooterReady(); }, 5.f));
        // Aims straight up, 400 units above the waiting bubble, so the shot does not depend on
        // where the shooter stands.
        const engine::Vec2 from = shooter()->getShooterUI()->getShootBubbleWorldPos();
        shootAt(from + engine::Vec2(0.f, 400.f));
        // The offer is a single instance that can be reached even when it is not shown, so its
        // parent tells whether it is open.
        ASSERT_TRUE(stepUntil([] { return offer()->getParent() == game(); }, 5.f));
        ASSERT_EQ(flow()->getGameStatus(), GameStatus_Over);
        step(1.f);  // the in timeline
    }
    static MoreStepUI* offer() { return MoreStepUI::getInstance(); }
    // Looks only at the five continue buttons. The close button is not in the list and so never
    // appears in the result.
    static std::set<std::string> visibleButtons() {
        std::set<std::string> shown;
        for (const char* name : kButtons)
            if (offer()->getCcbVarByName<engine::Node>(name)->isVisible()) shown.insert(name);
        return shown;
    }
    // Sends the event to the control itself, without a touch and without stepping a frame.
    // Visibility is not checked, so a hidden button can be pressed too.
    static void press(const char* name) {
        auto* button = offer()->getCcbVarByName<engine::Control>(name);
        ASSERT_NE(button, nullptr) << name;
        button->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    }
    // Sets an exact balance by exchanging the difference: with 150 held and 250 wanted it adds
    // 100, and a balance above the wanted one gives a negative amount that takes coins away.
    static void setCoins(int coins) {
        ItemModule* items = ItemModule::getInstance();
        items->exchangeItems(MoreStepUI::kPlacement, ItemProp_Gold, coins - items->getGoldCoins());
    }
    static bool offerGone() { return offer()->getParent() == nullptr; }
    // The failed panel is searched among the direct children of the running scene; null means that
    // the attempt has not been given up.
    static MLevelUI* failedPanel() {
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
            if (auto* panel = dynamic_cast<MLevelUI*>(child)) return panel;
        return nullptr;
    }
    static MGuideStyleA* guide() {
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
            if (auto* box = dynamic_cast<MGuideStyleA*>(child)) return box;
        return nullptr;
    }
    static ShopBundleTips* bundle() {
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
            if (auto* tips = dynamic_cast<ShopBundleTips*>(child)) return tips;
        return nullptr;
    }
};

TEST_F(MoreStepOfferTest, ButtonsFollowTheLevelAndTheTimesItRanDry) {
    struct Case {
        const char* what;
        int level;
        int failed;
        bool video;
        std::set<std::string> shown;
    };
    // Level is an index from 0 and failed is the number of times the level ran dry. At index 4 the
    // price goes 100, 200, 300 for counts 2, 3, 4, and a count of 0 also gives 100. At index 29 it
    // is one count ahead: 200 at 2, 300 at 3, and no further rise at 10. The video button shows
    // only in the index 20 row with a video ready; the free offer and the repeated failures leave
    // it out.
    const Case cases[] = {
        {"level 20, first time: free", 19, 1, true, {"btn_free"}},
        {"level 5, second time", 4, 2, false, {"btn_100"}},
        {"level 5, third time", 4, 3, false, {"btn_200"}},
        {"level 5, fourth time", 4, 4, false, {"btn_300"}},
        {"level 5, no count", 4, 0, false, {"btn_100"}},
        {"level 21, first time, no video", 20, 1, false, {"btn_100"}},
        {"level 21, first time, a video", 20, 1, true, {"btn_100", "btn_ads"}},
        {"level 30, second time", 29, 2, true, {"btn_200"}},
        {"level 30, third time", 29, 3, true, {"btn_300"}},
        {"level 30, tenth time", 29, 10, true, {"btn_300"}},
    };
    int entered = -1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Neighbouring rows of one level share a single run, since show can be called again on an
        // open offer. Rows of the same level should stay together, or the level is played once
        // more.
        if (entered != c.level) {
            runOutOfShots(c.level);
            entered = c.level;
        }
        // Both the video state and the count must be in place before show, which reads them to
        // choose the buttons.
        scriptVideoReady(c.video);
        model()->setFailedTimes(c.failed);
        offer()->show();
        EXPECT_EQ(visibleButtons(), c.shown);
    }
    EXPECT_EQ(offer()->getInTimeline(), "gem_in_easy");
    EXPECT_EQ(offer()->getOutTimeline(), "gem_out_easy");
}

TEST_F(MoreStepOfferTest, CoinContinueSpendsThePriceAndFiresTheBomb) {
    setCoins(500);
    runOutOfShots(29);
    model()->setFailedTimes(2);  // level 30 runs dry a second time
    offer()->show();
    ASSERT_EQ(visibleButtons(), std::set<std::string>{"btn_200"});
    // Set before the press, because the record's draw list checked below is filled by the
    // continue.
    ScreenRecordController::getInstance()->setScreenRecordState(ScreenRecordState_Record);
    press("btn_200");
    // 500 coins less the price of 200. The continue item bought with them is used up in the same
    // step, so its count is back at 0.
    EXPECT_EQ(ItemModule::getInstance()->getGoldCoins(), 300);
    EXPECT_EQ(ItemModule::getInstance()->getItemCount(MoreStepUI::ContinueCode_Coins200), 0);
    EXPECT_EQ(ScreenRecordController::getInstance()->getRecord().draws[RecordDraw_MoreStep],
              std::vector<int>{13});
    EXPECT_EQ(model()->getStepNum(), 5);
    EXPECT_EQ(flow()->getGameStatus(), GameStatus_Playing);
    // The continue's bomb waits at the shooter, given once the added shots have flown in.
    EXPECT_TRUE(stepUntil([] { return game()->getGamePetLayer()->getSkillType() == SkillType_Bomb; }, 5.f));
    EXPECT_EQ(game()->getGamePetLayer()->getSkillType(), SkillType_Bomb);
    EXPECT_EQ(game()->getMGameLayer()->getSkillsBar()->getSkillsTag(), SkillsTag_Continue);
    const auto& events = zuvAnalytics::ZuvGoogleAnalytics::getInstance()->getItemEvents();
    // Guards the index below: the size is unsigned, so with fewer than two events size() - 2 would
    // wrap to a huge number.
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[events.size() - 2].item, ItemProp_Gold);
    // The coins are logged first, the continue item after them. The event carries the level number
    // counted from 1, so index 29 appears as 30.
    EXPECT_EQ(events[events.size() - 2].amount, 200);
    EXPECT_EQ(events[events.size() - 2].level, 30);
    EXPECT_EQ(events.back().item, 13);
    ASSERT_TRUE(stepUntil(offerGone, 2.f)) << "the offer leaves after its out timeline";
}

TEST_F(MoreStepOfferTest, ShopContinueMakesTheSameExchangesAsCoins) {
    setCoins(150);
    runOutOfShots(4);
    model()->setFailedTimes(3);  // level 5, third time: 200 coins
    offer()->show();
    ASSERT_EQ(visibleButtons(), std::set<std::string>{"btn_200"});
    press("btn_200");
    ShopPopupUI* shop = ShopPopupUI::getInstance();
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(shop->isOpened()) << "too few coins open the shop";
    // Closing the shop makes the offer look at the balance again. With 150 coins against a price
    // of 200 nothing is exchanged, no steps are added and the offer can be pressed again.
    shop->close();
    EXPECT_EQ(offer()->getParent(), game()) << "still too few: the offer stays";
    EXPECT_FALSE(offer()->isClosing());
    EXPECT_EQ(model()->getStepNum(), 0);

    press("btn_200");
    // The balance rises while the shop is open, so closing it completes the purchase without
    // another press: 250 - 200 leaves 50.
    setCoins(250);  // bought in the shop
    ShopPopupUI::getInstance()->close();
    EXPECT_TRUE(offer()->isClosing());
    EXPECT_EQ(ItemModule::getInstance()->getGoldCoins(), 50);
    EXPECT_EQ(ItemModule::getInstance()->getItemCount(MoreStepUI::ContinueCode_Coins200), 0)
        << "no continue item is left behind";
    EXPECT_EQ(model()->getStepNum(), 5);
    EXPECT_EQ(flow()->getGameStatus(), GameStatus_Playing);
}

TEST_F(MoreStepOfferTest, FreeContinueOnceOnTheEarlyLevels) {
    runOutOfShots(19);
    // The failure count is not set by hand here: the single run through the level is enough to
    // bring up the free button at index 19.
    ASSERT_EQ(visibleButtons(), std::set<std::string>{"btn_free"});
    const int coins = ItemModule::getInstance()->getGoldCoins();
    press("btn_free");
    EXPECT_EQ(model()->getStepNum(), 5);
    EXPECT_EQ(flow()->getGameStatus(), GameStatus_Playing);
    // The free continue gives the same 5 steps as a paid one but takes no coins, and it is logged
    // under its own item, 15, where the 200-coin one logs 13.
    EXPECT_EQ(ItemModule::getInstance()->getGoldCoins(), coins);
    EXPECT_EQ(ItemModule::getInstance()->getItemCount(MoreStepUI::ContinueCode_Free), 0);
    EXPECT_EQ(zuvAnalytics::ZuvGoogleAnalytics::getInstance()->getItemEvents().back().item, 15);
}

TEST_F(MoreStepOfferTest, VideoContinueAddsThreeShotsAndNoFailureFollows) {
    // Has to come before the level runs dry, because the offer picks its buttons while opening.
    // The second script makes the video end with its reward.
    scriptVideoReady(true);
    scriptVideoShow(true);
    runOutOfShots(20);
    ASSERT_EQ(visibleButtons(), (std::set<std::string>{"btn_100", "btn_ads"}));
    press("btn_ads");
    step(0.2f);  // the Java side's reward and close arrive in the next frames
    EXPECT_TRUE(offer()->isVideoPlayed());
    // A video gives 3 steps, not the 5 of the other continues.
    EXPECT_EQ(model()->getStepNum(), 3);
    EXPECT_EQ(flow()->getGameStatus(), GameStatus_Playing);
    EXPECT_EQ(failedPanel(), nullptr) << "closing the video after its reward gives nothing up";
    // Failures are kept by level number from 1, so 21 stands for the index 20 played here.
    EXPECT_EQ(DbgInfoMgr::getIntance()->getFailures(21), 0);
    EXPECT_EQ(zuvAnalytics::ZuvGoogleAnalytics::getInstance()->getItemEvents().back().item, 11);
}

TEST_F(MoreStepOfferTest, NoVideoReadyKeepsTheOfferAndAVideoClosedUnwatchedGivesUp) {
    scriptVideoReady(true);
    runOutOfShots(20);
    // The button was chosen while a video was ready. The press finds none, so the offer takes the
    // video button away, asks for one new preload and stays open with the coin button.
    scriptVideoReady(false);  // gone by the time the player taps
    const int preloads = MAdUtils::getVideoPreloadCount(AdVideo_LevelFailRevival);
    press("btn_ads");
    step(1.f);
    EXPECT_EQ(offer()->getParent(), game()) << "the level must not be left without shots and without an end";
    EXPECT_FALSE(offer()->isClosing());
    EXPECT_EQ(visibleButtons(), std::set<std::string>{"btn_100"});
    EXPECT_EQ(MAdUtils::getVideoPreloadCount(AdVideo_LevelFailRevival), preloads + 1);

    // show is not called again, so the video button may still be hidden; press reaches its control
    // all the same. This time the video plays but closes without a reward.
    scriptVideoReady(true);
    scriptVideoShow(false);
    ScreenRecordController::getInstance()->setScreenRecordState(ScreenRecordState_Record);
    press("btn_ads");
    step(0.2f);
    ASSERT_NE(failedPanel(), nullptr) << "a video closed without a reward is a refusal";
    EXPECT_EQ(failedPanel()->getMode(), 1);
    // Giving up writes the end of the level into the screen record. The level is the number from
    // 1, and stars and score are both 0.
    const RecordLevelData* end = ScreenRecordController::getInstance()->getLastLevelData();
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->result, LevelRecordResult_Fail);
    EXPECT_EQ(end->level, 21);
    EXPECT_EQ(end->stars, 0);
    EXPECT_EQ(end->score, 0);
    const QuorvidLevelStatistics::ReplayReport* report =
        QuorvidLevelStatistics::getInstance()->getLastReplayReport();
    ASSERT_NE(report, nullptr) << "the record goes to the replay upload";
    EXPECT_EQ(report->replayState, REPLAY_STATE_Fail);
    EXPECT_EQ(report->level, 21);
    EXPECT_EQ(DbgInfoMgr::getIntance()->getFailures(21), 1);
}

TEST_F(MoreStepOfferTest, GivingUpOffersTheBundleAtMostHourly) {
    struct Case {
        const char* what;
        int level;
        int64_t lastBundleAgo;  // seconds
        bool bundleFirst;
    };
    // The first two rows lie on either side of an hour: 1800 seconds is too soon, 3660 is enough.
    // The third has waited far longer but gets no bundle, so the time alone does not decide; the
    // level counts too.
    const Case cases[] = {
        {"level index 25, bundle 30 minutes ago", 25, 30 * 60, false},
        {"level index 25, bundle 61 minutes ago", 25, 61 * 60, true},
        {"level index 18, bundle long ago", 18, 100000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        runOutOfShots(c.level);
        // Read after the run, which moves the stepped clock. The presses below step no frames, so
        // the time stored when the bundle opens must equal this value exactly.
        const int64_t now = TimeModule::getLocalTime();
        engine::UserDefault::getInstance()->setIntegerForKey(MoreStepUI::kLastDontGiveUpKey,
                                                             static_cast<int>(now - c.lastBundleAgo));
        press("btn_close");  // these boards are close to finished: the are-you-sure page first
        ASSERT_EQ(offer()->getInTimeline(), "gem_in_easy_sure");
        // With the are-you-sure page already shown, this press is the real refusal. It either
        // gives up directly or, when the bundle is due, opens that first and leaves the attempt
        // undecided.
        press("btn_close");
        if (c.bundleFirst) {
            ASSERT_NE(bundle(), nullptr);
            EXPECT_EQ(bundle()->getBundleType(), BundleType_DontGiveUp);
            EXPECT_EQ(failedPanel(), nullptr);
            EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey(MoreStepUI::kLastDontGiveUpKey, 0),
                      now);
            press("btn_close");  // a second tap in the same showing gives up
        }
        ASSERT_NE(failedPanel(), nullptr);
        EXPECT_TRUE(offer()->isClosing());
        // Clears the screens for the next row: a failed panel or bundle left on the scene would be
        // found by the helpers there and pass for a new one.
        failedPanel()->close();
        if (ShopBundleTips* tips = bundle()) tips->removeFromParent();
        ASSERT_TRUE(stepUntil(offerGone, 2.f));
    }
}

TEST_F(MoreStepOfferTest, AreYouSurePageOnceWhenTheBoardIsCloseToFinished) {
    runOutOfShots(10);  // one buddy among four bubbles: close to finished
    press("btn_close");
    EXPECT_EQ(offer()->getInTimeline(), "gem_in_easy_sure");
    EXPECT_EQ(offer()->getOutTimeline(), "gem_out_easy_sure");
    // The page names what is still missing: the one buddy left on the board.
    EXPECT_EQ(offer()->getCcbVarByName<engine::Label>("lb_target")->getString(), "1");
    EXPECT_FALSE(offer()->isClosing());
    EXPECT_EQ(failedPanel(), nullptr);
    press("btn_close");  // the page shows once per attempt
    ASSERT_NE(failedPanel(), nullptr);
    EXPECT_TRUE(offer()->isClosing());
}

}  // namespace
