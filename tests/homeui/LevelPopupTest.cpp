// The level popup: its timelines by mode and difficulty, its texts, its play
// queue and the level start it ends in; and the video offer's rules.
#include "HomeFixture.h"
#include "QuorvidAd/MAdUtils.h"
#include "components/HomeUI/MLevelUI.h"
#include "components/HomeUI/MLevelVideo.h"
#include "components/HomeUI/MLevelVideoModule.h"
#include "components/PromptBox/EvaluateUI.h"
#include "components/SkillsModule/SkillsModule.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "engine/2d/Label.h"
#include "support/ScriptedVideoAds.h"

namespace {

// Drives the level popup and the video offer through their own click handlers, then reads the
// outcome from shared singletons: the current level in GameModelController, the failure and offer
// counts in MLevelVideoModule, the start skill in SkillsModule. Each test launches the home page
// first, since the popup hangs on it. Levels are passed as zero-based indexes while labels show
// the index plus one, so show() with 2 reads "Level 3". Whether a video is ready is scripted and
// has to be set before the code that asks for it runs.
class LevelPopupTest : public HomeFixture {
protected:
    static void videoReady(bool ready) { scripted_video_ads::setReady(ready); }
    static std::string text(MLevelUI* popup, const char* name) {
        return popup->getCcbVarByName<engine::Label>(name)->getString();
    }
};

TEST_F(LevelPopupTest, StartModeNamesTheLevelAndPlayStartsIt) {
    launchToHomePage();
    // Seeded with a real skill so that the check after show() proves the popup cleared it, and
    // does not pass merely because nothing was set.
    SkillsModule::getInstance()->setSkillTypeFromLevelStart(SkillType_Rock);
    MLevelUI* popup = MLevelUI::popup();
    ASSERT_NE(popup, nullptr);
    popup->show(LevelUIMode_Start, 2, nullptr);
    EXPECT_EQ(SkillsModule::getInstance()->getSkillTypeFromLevelStart(), SkillType_None);
    EXPECT_EQ(popup->getParent(), home());
    EXPECT_EQ(text(popup, "lbLevel"), "Level 3");
    EXPECT_EQ(popup->getCcbVarByName<QCoreLayer>("qc_star")->getRunningSequenceName(), "normal_0")
        << "a level never won";
    // The request count is a running total, so only the difference across the presses means
    // anything.
    const int interstitials = MAdUtils::getShowRequestCount();
    popup->onClickPlay();
    popup->onClickPlay();  // the first press wins
    EXPECT_EQ(MAdUtils::getShowRequestCount(), interstitials) << "no interstitial in start mode";
    ASSERT_TRUE(stepUntil([] { return scenes()->getGameScene() != nullptr; }, 3.f));
    EXPECT_EQ(GameModelController::getInstance()->getGameLevel(), 2);
}

TEST_F(LevelPopupTest, TimelinesByModeAndDifficulty) {
    launchToHomePage();
    MLevelUI* popup = MLevelUI::popup();
    ASSERT_NE(popup, nullptr);
    // This extra reference, balanced by release() at the end, keeps the pointer valid through the
    // repeated show() calls and the final removal.
    popup->retain();
    struct Case {
        int mode;
        const char* open;
        const char* close;
    };
    // The bare 7 checks the fallback: a mode other than the three named ones takes the win
    // timelines.
    const Case cases[] = {
        {LevelUIMode_Start, "open", "close"},
        {LevelUIMode_Fail, "retryopen", "retryclose"},
        {LevelUIMode_Win, "overopen", "overclose"},
        {7, "overopen", "overclose"},
    };
    for (const Case& c : cases) {
        popup->show(c.mode, 0, nullptr);
        // Difficulty 1 puts "hard_" before the mode's name, so a failed hard level opens with
        // "hard_retryopen". The temporary string lives until the end of the full expression, which
        // is long enough for the comparison; keeping its c_str() in a variable would leave it
        // dangling.
        EXPECT_STREQ(popup->openingTimeline(),
                     popup->getDifficulty() == 1 ? (std::string("hard_") + c.open).c_str() : c.open);
        EXPECT_EQ(popup->getRunningSequenceName(), popup->openingTimeline()) << c.mode;
        EXPECT_STREQ(popup->closingTimeline(),
                     popup->getDifficulty() == 1 ? (std::string("hard_") + c.close).c_str() : c.close);
    }
    popup->removeFromParent();
    popup->release();
}

TEST_F(LevelPopupTest, WinModeShowsTheScoreAndQueuesTheOfferBeforeTheNextLevel) {
    launchToHomePage();
    // A failure past index 18 and a video ready: the offer is due for level number 43.
    GameModelController::getInstance()->setLevel(41);
    // Must follow setLevel(41): setFailedTimes() looks at the model's current level and ignores a
    // failure up to index 18.
    MLevelVideoModule::getInstance()->setFailedTimes(1);
    videoReady(true);
    MLevelUI* popup = MLevelUI::popup();
    ASSERT_NE(popup, nullptr);
    int closed = 0;
    popup->show(LevelUIMode_Win, 41, [&closed] { ++closed; });
    EXPECT_EQ(text(popup, "lbLevel"), "Level 42");
    EXPECT_EQ(text(popup, "lbScore"), "0");

    // In win mode Play closes the popup and works through a queue: rating prompt, video offer,
    // next level. Each step waits until the one before it is closed, which is why the level index
    // stays 41 until the offer goes.
    popup->onClickPlay();
    EXPECT_EQ(closed, 1) << "the callback runs once, on close";
    EvaluateUI* rating = shown<EvaluateUI>();
    ASSERT_NE(rating, nullptr) << "the rating prompt first (level number 42 is past 11)";
    EXPECT_EQ(shown<MLevelVideo>(), nullptr);
    rating->onCloseClick(nullptr, {});
    MLevelVideo* offer = shown<MLevelVideo>();
    ASSERT_NE(offer, nullptr) << "then the video offer";
    EXPECT_EQ(GameModelController::getInstance()->getGameLevel(), 41) << "the next level waits for the offer";
    offer->onCloseClick();
    offer->onWatchVideoClick();  // the first press wins
    EXPECT_EQ(GameModelController::getInstance()->getGameLevel(), 42) << "then the next level starts";
    EXPECT_EQ(MLevelVideoModule::getInstance()->getShowTimes(), 1) << "a declined offer uses one of two";
}

TEST_F(LevelPopupTest, TheVideoOfferIsDueAfterAFailurePastLevelNineteen) {
    launchToHomePage();
    MLevelVideoModule* module = MLevelVideoModule::getInstance();
    videoReady(true);
    EXPECT_FALSE(module->isCanShow(30)) << "no failure yet";
    GameModelController::getInstance()->setLevel(10);
    module->setFailedTimes(1);
    EXPECT_EQ(module->getFailedTimes(), 0) << "a failure up to index 18 does not count";
    GameModelController::getInstance()->setLevel(19);
    module->setFailedTimes(1);
    // The index asked about has its own limit: with the same failure recorded and a video ready,
    // 19 is refused and 20 accepted.
    EXPECT_FALSE(module->isCanShow(19));
    EXPECT_TRUE(module->isCanShow(20));
    videoReady(false);
    EXPECT_FALSE(module->isCanShow(20)) << "no video ready";
    videoReady(true);

    // Two declined offers use it up; a watched one (no video at the press) leaves the count.
    for (int i = 0; i < 2; ++i) {
        int noReward = 0;
        MLevelVideo* offer = MLevelVideo::popUp([&noReward] { ++noReward; }, [] {});
        ASSERT_NE(offer, nullptr);
        offer->onCloseClick();
        EXPECT_EQ(noReward, 1);
        // Gives the declined offer time to leave before the next one is opened.
        step(0.5f);
    }
    // The count went 2, 1, 0 over the two declines; at 0 no offer is due, although a video is
    // still ready.
    EXPECT_EQ(module->getShowTimes(), 0);
    EXPECT_FALSE(module->isCanShow(20));
    module->setShowTimes(2);
    int noReward = 0, reward = 0;
    MLevelVideo* offer = MLevelVideo::popUp([&noReward] { ++noReward; }, [&reward] { ++reward; });
    ASSERT_NE(offer, nullptr);
    // Readiness is withdrawn between opening and press, so the press finds no video: the no-reward
    // callback runs after the delay and the reward callback does not run.
    videoReady(false);
    offer->onWatchVideoClick();
    EXPECT_EQ(noReward, 0) << "it closes a second later";
    step(1.1f);
    EXPECT_EQ(noReward, 1);
    EXPECT_EQ(reward, 0);
    EXPECT_EQ(module->getShowTimes(), 2) << "watching does not use an offer up";
}

}  // namespace
