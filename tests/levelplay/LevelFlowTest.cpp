// Levels of each mode entered from the level popup and played by injected
// touches: the opening sequence and where it waits, the shot's flight and
// hand-over, the end by mode (won, out of moves), and what the end stores.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>

#include "LevelFlowFixture.h"
#include "common/support/spine/SpineCache.h"
#include "components/GameUI/MoreStepUI.h"
#include "components/Guide/GuideLevelController.h"
#include "components/Guide/MGuideBubble.h"
#include "components/Guide/MGuideStyleA.h"
#include "ccb/QCoreLayer.h"
#include "components/HomeUI/MLevelUI.h"
#include "core/board/MBubbleMng.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/base/UserDefault.h"
#include "gtuser2/GTUser.h"
#include "components/Bubbles/MBuddyBubble.h"
#include "components/Bubbles/MPlasterBubble.h"
#include "components/GameUI/MGameTopBar.h"

namespace {

class LevelFlowTest : public LevelFlowFixture {
protected:
    // Six levels; the tests play index 5 unless they say otherwise.
    void useLevelsWith(const DrawnLevel& played, int index = 5) {
        std::vector<DrawnLevel> levels(6, DrawnLevel{1, 20, {" B B R R"}});
        levels[static_cast<size_t>(index)] = played;
        useLevels(levels);
    }
    // The won or failed panel over the scene.
    static MLevelUI* wonPanel() {
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
            if (auto* panel = dynamic_cast<MLevelUI*>(child)) return panel;
        return nullptr;
    }
    // A ghost level won by its first shot, played on until the won panel: the
    // bonus (500 a step left) arrives after the save.
    void playGhostWinToThePanel() {
        useLevelsWith({2, 10, {" B B R R", "R R B B"}});
        MPlayerData::getInstance()->unLockLevel(5, 3);
        launch();
        ASSERT_TRUE(enterLevel(5));
        game()->getMGameLayer()->getGhostNode()->setGhostCells(engine::Vec2(3.f, 2.f), engine::Vec2(3.f, 1.f));
        shootAt(upward());
        ASSERT_TRUE(stepUntil([] { return model()->isGameWin(); }, 5.f));
        const int saved = model()->getGameScore();
        ASSERT_TRUE(stepUntil([] { return wonPanel() != nullptr; }, 20.f)) << "the end chain reached the won panel";
        EXPECT_EQ(wonPanel()->getMode(), LevelUIMode_Win);
        EXPECT_GE(model()->getGameScore(), saved + 9 * 500) << "nine steps left";
    }
    // Straight up from the shooter.
    static engine::Vec2 upward() {
        const engine::Vec2 from = shooter()->getShooterUI()->getShootBubbleWorldPos();
        return from + engine::Vec2(0.f, 400.f);
    }
};

TEST_F(LevelFlowTest, NormalLevelWithoutBuddiesIsWonByItsFirstShot) {
    useLevelsWith({1, 7, {" B B R R B B R R B B", "R R B B R R B B R R B"}});
    MPlayerData::getInstance()->unLockLevel(5, 3);
    ASSERT_EQ(MPlayerData::getInstance()->getLastLevel(), 5);
    launch();
    ASSERT_TRUE(enterLevel(5));
    ASSERT_NE(shooter(), nullptr);
    EXPECT_EQ(model()->getStepNum(), 7);
    EXPECT_EQ(shooter()->getShooterUI()->getShootBubCnt(), 2) << "the opening filled the queue";
    EXPECT_EQ(flow()->getGameStatus(), GameStatus_Playing);

    shootAt(upward());
    ASSERT_TRUE(stepUntil([] { return model()->isGameWin(); }, 5.f));
    EXPECT_EQ(flow()->getGameStatus(), GameStatus_Over);
    EXPECT_EQ(model()->getStepNum(), 6) << "the shot took a step";
    EXPECT_GE(model()->getGameScore(), 6 * 500)
        << "the bonus, 500 a step left, on top of the points of the bubbles the shot popped and dropped";
    EXPECT_EQ(model()->getGameStars(), 2);
    EXPECT_EQ(model()->getGameResult(), GameResult_Won);
    ASSERT_TRUE(stepUntil([] { return wonPanel() != nullptr; }, 5.f));
    EXPECT_EQ(wonPanel()->getMode(), LevelUIMode_Win);
    EXPECT_EQ(wonPanel()->getLevel(), 5);
    EXPECT_EQ(MPlayerData::getInstance()->getUserLevel(5)->getStars(), 2);
    EXPECT_EQ(MPlayerData::getInstance()->getLastLevel(), 6) << "the next level opened";
    EXPECT_EQ(MPlayerData::getInstance()->getLevelWinTimes(5), 1);
    // A new run of the app reads the same progress back.
    MPlayerData::resetForTest();
    engine::UserDefault::resetForTest();
    EXPECT_EQ(MPlayerData::getInstance()->getUserLevel(5)->getStars(), 2);
}

TEST_F(LevelFlowTest, NormalLevelWithABuddyRunsOutOfMoves) {
    useLevelsWith({1, 2, {" B B R R", "R R D B"}, R"({"D": {"id": 10}})"});
    launch();
    ASSERT_TRUE(enterLevel(5));
    for (int shot = 0; shot < 2; ++shot) {
        ASSERT_TRUE(stepUntil([] { return shooter()->isShooterReady(); }, 5.f));
        shootAt(upward());
        step(1.f);
    }
    ASSERT_TRUE(stepUntil([] { return MoreStepUI::getInstance()->getShownCount() > 0; }, 5.f));
    EXPECT_EQ(flow()->getGameStatus(), GameStatus_Over) << "the offer keeps the level at status 0";
    EXPECT_EQ(MoreStepUI::getInstance()->getParent(), game());
    EXPECT_EQ(model()->getGameResult(), GameResult_OutOfSteps);
    EXPECT_EQ(model()->getFailedTimes(), 1);
    EXPECT_EQ(MPlayerData::getInstance()->getLevelFailedTimes(5), 1);
    EXPECT_FALSE(model()->isGameWin());
}

}  // namespace

namespace {

// The level popup's entry refuses a level that could never end or holds no
// bubble: no game scene, no music, the player's progress as it was.
TEST_F(LevelFlowTest, ALevelThatCannotBeLoadedIsNotEntered) {
    DrawnLevel playable{1, 20, {" B B R R"}};
    DrawnLevel noMode = playable, ghostWithoutShots = playable, noShots = playable, empty = playable;
    noMode.mode = 0;
    ghostWithoutShots.mode = 2;
    ghostWithoutShots.steps = -1;
    noShots.steps = 0;
    empty.rows.clear();
    useLevels({playable, noMode, ghostWithoutShots, noShots, empty});
    launch();
    MPlayerData::getInstance()->setLastEnterLevel(0);
    for (const int level : {1, 2, 3, 4}) {
        SCOPED_TRACE(level);
        engine::LogCapture log;
        EXPECT_FALSE(flow()->levelStartup(level));
        EXPECT_FALSE(flow()->levelRestart(level));
        step(1.f);
        EXPECT_EQ(game(), nullptr) << "no game scene";
        EXPECT_EQ(scenes()->getSceneType(), SceneType_Home);
        EXPECT_EQ(MPlayerData::getInstance()->getLastEnterLevel(), 0) << "progress untouched";
        EXPECT_TRUE(log.contains("level flow: level " + std::to_string(level + 1) + " cannot be loaded"));
    }
    EXPECT_TRUE(flow()->levelStartup(0)) << "a sound level still opens";
    EXPECT_TRUE(stepUntil([] { return game() != nullptr; }, 5.f));
}

TEST_F(LevelFlowTest, OpeningWaitsForTheBannerAndTheFirstLessons) {
    useLevelsWith({1, 20, {" B B R R"}});
    launch();
    // Level index 5: only the ready-go banner holds the sequence (the launch's
    // level 1, left at its banner, left its step behind until the new opening starts).
    flow()->levelStartup(5);
    ASSERT_TRUE(stepUntil([] { return flow()->getTipsStep() < 9; }, 10.f));
    ASSERT_TRUE(stepUntil([] { return flow()->getTipsStep() == 9; }, 10.f));
    step(1.f);
    EXPECT_EQ(flow()->getTipsStep(), 9) << "the banner still stands";
    ASSERT_TRUE(stepUntil([] { return flow()->getTipsStep() >= 21; }, 1.f));
    EXPECT_TRUE(MPlayerData::getInstance()->getIsReadyGoFinish());

    // Level index 0: the scripted lesson holds step 10 until it finishes.
    flow()->levelRestart(0);
    ASSERT_TRUE(stepUntil([] { return flow()->getTipsStep() == 10; }, 10.f));
    step(3.f);
    EXPECT_EQ(flow()->getTipsStep(), 10);
    EXPECT_TRUE(GuideLevelController::getInstence()->isLessonRunning());
    GuideLevelController::getInstence()->finishCallBack();
    EXPECT_GE(flow()->getTipsStep(), 21) << "the rest of the sequence runs at once";
    EXPECT_EQ(shooter()->getShooterUI()->getShootBubCnt(), 2);
}

// The middle of a screen's OK button in world points.
engine::Vec2 okOf(QCoreLayer* screen) {
    engine::Node* ok = screen ? screen->getCcbVarByName<engine::Node>("btn_ok") : nullptr;
    if (!ok) return engine::Vec2();
    const engine::Size size = ok->getContentSize();
    return ok->convertToWorldSpace(engine::Vec2(size.width / 2.f, size.height / 2.f));
}

TEST_F(LevelFlowTest, LessonsOfTheFirstLevelsHoldTheOpeningUntilATap) {
    useLevelsWith({1, 20, {" B B R R"}});
    launch();
    struct Case {
        int level;
        bool bounce;  // the bank-shot lesson sets the player's bounce flag
    };
    // The aiming, bank-shot and switch lessons, and the bomb booster guide
    // followed by level 4's picture card (the sample table's row 4).
    for (const Case c : {Case{0, false}, Case{1, true}, Case{2, false}, Case{3, false}}) {
        SCOPED_TRACE(c.level);
        MPlayerData::getInstance()->setIsPlayerBounce(false);
        flow()->levelRestart(c.level);
        step(5.f);
        ASSERT_LT(flow()->getTipsStep(), 21) << "a lesson holds the opening";
        EXPECT_EQ(MPlayerData::getInstance()->isPlayerBounce(), c.bounce);
        // At the top edge, where the shooter takes no aim: the aiming lessons
        // hand their touch on to the shooter. The switch lesson ends at a tap
        // on the highlighted shooter; the guide and the card at their OK.
        const engine::Vec2 point = c.level == 2 ? shooter()->getShooterUI()->getSwitchButtonWorldPos()
                                                : engine::Vec2(320.f, 1134.f);
        engine::TouchInjector::getInstance()->tap(point);
        if (c.level == 3) {
            step(1.f);
            EXPECT_EQ(flow()->getTipsStep(), 11) << "the guide takes a tap outside its OK and stays";
            MGuideStyleA* guide = nullptr;
            for (engine::Node* child : game()->getChildren())
                if (auto* g = dynamic_cast<MGuideStyleA*>(child)) guide = g;
            ASSERT_NE(guide, nullptr);
            engine::TouchInjector::getInstance()->tap(okOf(guide->getTipPanel()));
            MGuideBubble* card = nullptr;
            ASSERT_TRUE(stepUntil(
                [&card] {
                    for (engine::Node* child : game()->getChildren())
                        if (auto* found = dynamic_cast<MGuideBubble*>(child)) card = found;
                    return card != nullptr;
                },
                3.f));
            engine::TouchInjector::getInstance()->tap(okOf(card->getCardScreen()));
        }
        ASSERT_TRUE(stepUntil([] { return flow()->getTipsStep() >= 21; }, 3.f));
        EXPECT_FALSE(GuideLevelController::getInstence()->isLessonRunning());
        EXPECT_EQ(shooter()->getShooterUI()->getShootBubCnt(), 2) << "play starts with a full shooter";
    }
}

TEST_F(LevelFlowTest, GhostLevelRunsOutOfMovesOnlyWithNoRocketInFlight) {
    // Row 1 all iron, which no shot pops: the ghost cannot reach the top, at
    // the level's start or after the shot.
    useLevelsWith({2, 1, {" B B R R", "I I I I I I I I I I I"}, R"({"I": {"id": 102}})"});
    launch();
    ASSERT_TRUE(enterLevel(5));
    EXPECT_NE(game()->getMGameLayer()->getGhostNode(), nullptr);
    EXPECT_EQ(game()->getMGameLayer()->getNoBuddyBlock(), nullptr);
    flow()->addRocketNum();
    shootAt(upward());
    step(2.f);
    EXPECT_EQ(MoreStepUI::getInstance()->getShownCount(), 0) << "a rocket is still in flight";
    EXPECT_EQ(flow()->getGameStatus(), GameStatus_Playing);
    flow()->subRocketNum();
    flow()->checkGameOver(0.f);
    EXPECT_EQ(MoreStepUI::getInstance()->getShownCount(), 1);
    EXPECT_EQ(flow()->getGameStatus(), GameStatus_Over);
}

TEST_F(LevelFlowTest, GhostLevelWonWhenTheGhostReachesTheTopSavesAtOnce) {
    useLevelsWith({2, 10, {" B B R R", "R R B B"}});
    MPlayerData::getInstance()->unLockLevel(5, 3);
    launch();
    ASSERT_TRUE(enterLevel(5));
    game()->getMGameLayer()->getGhostNode()->setGhostCells(engine::Vec2(3.f, 2.f), engine::Vec2(3.f, 1.f));
    shootAt(upward());
    ASSERT_TRUE(stepUntil([] { return model()->isGameWin(); }, 5.f));
    EXPECT_EQ(MPlayerData::getInstance()->getLastLevel(), 6);
    EXPECT_EQ(model()->getGameResult(), GameResult_Won);
}

TEST_F(LevelFlowTest, NoBuddyWinAddsItsBonusOnceWhateverAsksForIt) {
    useLevelsWith({3, 4, {" B B R R", "R R B B"}});
    MPlayerData::getInstance()->unLockLevel(5, 3);
    launch();
    ASSERT_TRUE(enterLevel(5));
    EXPECT_NE(game()->getMGameLayer()->getNoBuddyBlock(), nullptr);
    EXPECT_TRUE(game()->getMGameLayer()->getNoBuddyBlock()->isBlockOnTop());
    flow()->setIsFastPassLevel(true);
    shootAt(upward());
    ASSERT_TRUE(stepUntil([] { return model()->isGameWin(); }, 5.f));
    // The block's box step asks for the bonus as well.
    flow()->popBonusBubbles(0.f);
    step(3.f);
    EXPECT_EQ(model()->getGameScore(), 3 * 500) << "three steps left, paid once";
    EXPECT_EQ(MPlayerData::getInstance()->getUserLevel(5)->getStars(), 1);
}

// Shots far past any level's (boosters on top) make a bonus no int holds: the
// score stops at the largest one instead of wrapping.
TEST_F(LevelFlowTest, BonusOfHugeShotCountsSaturatesTheScore) {
    useLevelsWith({3, 4, {" B B R R", "R R B B"}});
    MPlayerData::getInstance()->unLockLevel(5, 3);
    launch();
    ASSERT_TRUE(enterLevel(5));
    model()->setStepNum(5000000, false);
    flow()->setIsFastPassLevel(true);
    shootAt(upward());
    ASSERT_TRUE(stepUntil([] { return model()->isGameWin(); }, 5.f));
    EXPECT_EQ(model()->getGameScore(), INT_MAX) << "4999999 x 500 points";
}

TEST_F(LevelFlowTest, WinStoresTheDifficultyValuesForTheNextRun) {
    useLevelsWith({1, 15, {" B B R R"}});
    MPlayerData::getInstance()->unLockLevel(5, 3);
    gtuser2::GTUser::getInstance()->setUserGroup(3);
    launch();
    ASSERT_TRUE(enterLevel(5));
    EXPECT_FLOAT_EQ(flow()->getGlobalLucky(), 1.f) << "seeded by the first entry";
    shootAt(upward());
    ASSERT_TRUE(stepUntil([] { return model()->isGameWin(); }, 5.f));
    // 14 steps left, class 4, run 1: 1 - 0.3.
    EXPECT_NEAR(flow()->getGlobalLucky(), 0.7f, 1e-5);
    EXPECT_EQ(flow()->getContinuousSuccessCnt(), 1);
    EXPECT_FALSE(flow()->getIsGetCrown());
    GameCenterController::resetForTest();
    engine::UserDefault::resetForTest();
    EXPECT_NEAR(GameCenterController::getInstance()->getGlobalLucky(), 0.7f, 1e-5);
}

TEST_F(LevelFlowTest, APlasterReachingTheOnlyBuddyFailsTheLevel) {
    // The plaster at (1,1) hangs over the buddy at (0,2); its other lower cell
    // (1,2) is empty, so each spread either takes the buddy or does nothing.
    useLevelsWith({1, 20, {" B B R R", "R R R R", " D"}, R"({"D": {"id": 10}})"});
    launch();
    ASSERT_TRUE(enterLevel(5));
    MPlasterBubble* plaster = MPlasterBubble::create();
    ASSERT_TRUE(plaster->initBase(12, BubbleMode_Sprite, BubType_Normal, 0));
    MBubbleMng::getInstance()->putBubbleInGrid(plaster, engine::Vec2(1.f, 1.f), true);
    ASSERT_EQ(MBubbleMng::getInstance()->getNumOfBuddyBubbles(), 1);
    std::srand(1);
    for (int shot = 0; shot < 6 && flow()->getGameStatus() == GameStatus_Playing; ++shot) {
        plaster->setNum(1);  // spreads on this shot
        plaster->setDead(false);
        ASSERT_TRUE(stepUntil(
            [] { return shooter()->isShooterReady() || flow()->getGameStatus() == GameStatus_Over; }, 5.f));
        if (flow()->getGameStatus() == GameStatus_Over) break;
        shootAt(upward());
        step(1.5f);
    }
    ASSERT_EQ(flow()->getGameStatus(), GameStatus_Over) << "the plaster reached the buddy";
    EXPECT_FALSE(model()->isGameWin()) << "the replaced buddy is not a rescue";
    EXPECT_EQ(model()->getGameModel()->getDeadType(), MDeadType_Plaster);
    auto* fatal = dynamic_cast<MPlasterBubble*>(
        MBubbleMng::getInstance()->getBubbleWithGrid(engine::Vec2(0.f, 2.f), true));
    ASSERT_NE(fatal, nullptr);
    EXPECT_TRUE(fatal->getDead());
    step(1.f);
    ASSERT_NE(wonPanel(), nullptr) << "the failed panel opens";
    EXPECT_EQ(wonPanel()->getMode(), 1);
    EXPECT_EQ(MPlayerData::getInstance()->getUserLevel(5)->getStars(), 0) << "nothing saved as won";
}

TEST_F(LevelFlowTest, GhostWinBonusArrivesAfterTheEndPresentation) { playGhostWinToThePanel(); }

TEST_F(LevelFlowTest, GhostWinBonusArrivesWithoutTheEndSkeletons) {
    // The sample data without the skeletons of the ghost's end.
    const std::string bare = tempDir() + "bare_data/";
    std::filesystem::create_directories(bare);
    for (const auto& entry : std::filesystem::directory_iterator(TEST_BUILD_DIR "/data")) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && name.rfind("spine_game_end_", 0) != 0)
            std::filesystem::copy_file(entry.path(), bare + name, std::filesystem::copy_options::overwrite_existing);
    }
    engine::FileUtils::getInstance()->setPackagedAssetsFolder(bare);
    SpineCache::resetForTest();
    playGhostWinToThePanel();
}

TEST_F(LevelFlowTest, ACollectedBuddysFeatherCountsItOnTheTopBar) {
    useLevelsWith({1, 20, {" B B R R", "R R D B"}, R"({"D": {"id": 10}})"});
    launch();
    ASSERT_TRUE(enterLevel(5));
    MGameTopBar* bar = game()->getMGameTopBar();
    ASSERT_NE(bar, nullptr);
    const int before = bar->getCollectNum();
    MBuddyBubble* feathered = MBuddyBubble::create();
    ASSERT_TRUE(feathered->initBase(15, BubbleMode_Spine, BubType_Buddy, 2));
    feathered->addFeather(engine::Vec2(300.f, 700.f), 0.f);
    EXPECT_EQ(bar->getCollectNum(), before) << "the feather counts when it arrives";
    ASSERT_TRUE(stepUntil([&] { return bar->getCollectNum() == before + 1; }, 10.f)) << "the feather arrived";
}

}  // namespace
