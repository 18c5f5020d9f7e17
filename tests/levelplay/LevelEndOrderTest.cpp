// The level-end table: every receiver registered and listed once, and the
// rows a won, a failed and a left level run, in the order the game calls
// them, through the level flow's real end paths.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "LevelFlowFixture.h"
#include "components/GameUI/MoreStepUI.h"
#include "components/HomeUI/MLevelUI.h"
#include "components/Setting/MSettingView.h"
#include "core/gamedata/MPlayerData.h"
#include "core/kvGameCenterController/LevelEndTable.h"

namespace {

using Trace = std::vector<std::string>;

// The end report every level's end runs, after the rows of its own type.
Trace report(const Trace& own) {
    // Works on a copy, so the caller's own rows stay in front and the six shared rows follow:
    // report({}) gives six rows, report with one row gives seven.
    Trace rows = own;
    for (const char* name :
         {"report/InvalidStepStatistics::sendToServer", "report/ElementStatistics::sendToServer",
          "report/UserOperationStatistics::sendToServer", "report/UserProfileStatistics::statistics",
          "report/MentalflowStatistics::statistics", "report/GTUserCustomIntDicMgr::saveData"})
        rows.push_back(name);
    return rows;
}

// Takes its left side by value, so joining two tables changes neither. It lets a table be written
// as own rows, then report, then the rows after it.
Trace operator+(Trace a, const Trace& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The tests compare traces to this table whole, so a moved, added or dropped row fails them. It
// holds 24 rows up to gameOver, seven of the report and six after it, 37 in all. Two tests also
// cut it: the champions play after the setPlayGameSuccessFinish row, the win outside a scene after
// the first 12 rows.
const Trace kWon =
    Trace{
        "won/CustomEvent_GameOver_SaveProgress_Before",
        "won/GameModelController::setGameStar",
        "won/MPlayerData::setLevelFailedTimes",
        "won/ChampionsModule::getChampionPlayData",
        "won/MPlayerData::setLevelIsFirstEnterAndWin",
        "won/UserData_PropNeedGuide",
        "won/ItemModule::exchangeItems",
        "won/GTUser::updateCustomIntDic",
        "won/MPlayerData::setExitAtLevelExp",
        "won/MLevelLayer::preloadVideo",
        "won/ShopModule::shopAdPreload",
        "won/game scene",
        "won/GameResult_Won",
        "won/VaultModule::enabledCollect",
        "won/LeaderboardModule::signup",
        "won/DynamicDifficulty::onLevelWon",
        "won/GameCenterController::setPlayGameSuccessFinish",
        "won/MPlayerData::saveProgress",
        "won/UserProfileStatistics::addWinButLessThan3StarsTimes",
        "won/MPlayerData::addPassedLevels",
        "won/TOPBAR_INFO_UPDATE",
        "won/SetIsTempVip",
        "won/ScreenRecordController::levelEnd",
        "won/GameCenterController::gameOver",
    } +
    report({"report/MPlayerData::setLevelWinTimes"}) +
    Trace{
        "won/GiftBoxModule::statisticsLevel",     "won/QuorvidLevelStatistics::statistics_levelFinish",
        "won/DbgInfoMgr::setStepWinStatistics",   "won/GameModelController::setGameWin",
        "won/UserInfoModule::c2s_uploadUserInfo", "won/CustomEvent_GameOver_SaveProgress_After",
    };

// Out of moves, then the give-up on the offer: its failure record ends with the report.
const Trace kOutOfMovesGivenUp =
    Trace{
        "out of steps/GameModelController::setFailedTimes",
        "out of steps/RouletteModule::setFailedTimes",
        "out of steps/GameResult_OutOfSteps",
        "out of steps/MoreStepUI::show",
        "out of steps/MLevelLayer::preloadVideo",
        "gave up/MLevelVideoModule::setFailedTimes",
        "gave up/MLevelUI::show",
        "gave up/ScreenRecordController::levelEnd",
        "gave up/QuorvidLevelStatistics::statistics_levelFail",
        "gave up/DbgInfoMgr::setStepFailStatistics",
        "gave up/SkillsStatistics::alterFaildTimesWithoutProp",
        "gave up/GameCenterController::gameOver",
    } +
    report({"report/MPlayerData::subLife"});

// The pause menu's way to the map, after its scene switch, and its restart.
const Trace kQuit =
    Trace{
        "quit/WeekTaskModule::onLevelBackHome",
        "quit/ScreenRecordController::levelEnd",
        "quit/QuorvidLevelStatistics::statistics_levelQuit",
        "quit/GameCenterController::gameOver",
    } +
    report({});
// Three rows of its own and the six of the report. Unlike kQuit it has no onLevelBackHome row, and
// it tells the statistics of a replay instead of a quit.
const Trace kRestart =
    Trace{
        "restart/ScreenRecordController::levelEnd",
        "restart/QuorvidLevelStatistics::statistics_levelReplay",
        "restart/GameCenterController::gameOver",
    } +
    report({});

// Reads left to right, then down. No report rows follow: they come with gameOver, which this path
// does not run by itself.
const Trace kBoardFailure = {
    "failed/MPlayerData::setExitAtLevelExp",      "failed/game scene",
    "failed/GameModelController::setFailedTimes", "failed/MEFXShootingRole::lose",
    "failed/DynamicDifficulty::onLevelFailed",    "failed/GamePowerLuckController::addGameLevelFailedTimes",
    "failed/MBubbleMng::changeAllGrey",           "failed/WeekTaskModule::onLevelFailed",
    "failed/MShooterLayer::gameFinish",           "failed/gamelost.mp3",
};

// Records each row the table runs as "event/receiver" text, so a test can compare a whole end path
// with one of the tables above.
class LevelEndOrderTest : public LevelFlowFixture {
protected:
    // The watcher captures this fixture, so it must be taken off again before the fixture is gone;
    // TearDown does that.
    void SetUp() override {
        LevelFlowFixture::SetUp();
        LevelEndTable::setWatcher([this](const LevelEnd& end, const char* name) {
            _trace.push_back(std::string(LevelEndTable::eventName(end.event)) + "/" + name);
        });
    }
    // The watcher goes first, so nothing the base tears down is still written to a trace that is
    // about to be destroyed.
    void TearDown() override {
        LevelEndTable::setWatcher(nullptr);
        LevelFlowFixture::TearDown();
    }
    // Six levels; index 5 is played.
    void playLevel(const DrawnLevel& played) {
        std::vector<DrawnLevel> levels(6, DrawnLevel{1, 20, {" B B R R"}});
        levels[5] = played;
        useLevels(levels);
        // Makes index 5 the player's last level, the one a normal win moves on from.
        MPlayerData::getInstance()->unLockLevel(5, 3);
        launch();
        ASSERT_TRUE(enterLevel(5));
        // The launch itself starts a level and leaves it for the map. Clearing after the entry
        // keeps the rows of that exit out of the trace.
        _trace.clear();
    }
    // Reads the shooter of the running game scene, so it can be called only once a level is
    // entered.
    static engine::Vec2 upward() {
        return shooter()->getShooterUI()->getShootBubbleWorldPos() + engine::Vec2(0.f, 400.f);
    }
    // Looks at the direct children of the running scene only, and gives null while no panel is
    // open; the tests wait on that change.
    static MLevelUI* panel() {
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
            if (auto* popup = dynamic_cast<MLevelUI*>(child)) return popup;
        return nullptr;
    }

    // Rows in the order they ran since the last clear.
    Trace _trace;
};

// An empty problem list shows that names and receivers match. The loop then asks for at least one
// row for each event, and names the event that has none.
TEST_F(LevelEndOrderTest, EveryListedRowHasOneReceiverAndEveryReceiverIsListed) {
    EXPECT_EQ(LevelEndTable::problems(), std::vector<std::string>{});
    for (LevelEndEvent event : LevelEndTable::kEvents)
        EXPECT_FALSE(LevelEndTable::order(event).empty()) << LevelEndTable::eventName(event);
}

TEST_F(LevelEndOrderTest, AWonLevelSavesThenReportsInTheGamesOrder) {
    playLevel({1, 7, {" B B R R B B R R B B", "R R B B R R B B R R B"}});
    shootAt(upward());
    // Waits for the panel rather than for the win flag, so the whole chain of the win has run
    // before the trace is compared.
    ASSERT_TRUE(stepUntil([] { return panel() != nullptr; }, 10.f));
    EXPECT_EQ(_trace, kWon);
    // The count comes from the report's setLevelWinTimes row; the ends that run without that row
    // leave it at 0.
    EXPECT_EQ(MPlayerData::getInstance()->getLevelWinTimes(5), 1);
}

TEST_F(LevelEndOrderTest, AWonChampionsPlayReportsItsStarsInsteadOfSavingAndReporting) {
    playLevel({1, 7, {" B B R R B B R R B B", "R R B B R R B B R R B"}});
    // Set after the entry and before the shot, since it must stand when the win is handled.
    model()->setIsChampionPlay(true);
    shootAt(upward());
    ASSERT_TRUE(stepUntil([] { return model()->isGameWin(); }, 10.f));
    // The rows up to the success flag, the star report, then the after-event.
    auto finish = std::find(kWon.begin(), kWon.end(), "won/GameCenterController::setPlayGameSuccessFinish");
    // Guards the step past the found row: going beyond end() would be undefined.
    ASSERT_NE(finish, kWon.end());
    // The + 1 keeps the found row itself: 17 rows from kWon, then the two below, 19 in all.
    Trace expected(kWon.begin(), finish + 1);
    expected.push_back("won/LeaderboardModule::addPlayerStarCount");
    expected.push_back("won/CustomEvent_GameOver_SaveProgress_After");
    EXPECT_EQ(_trace, expected);
    EXPECT_EQ(MPlayerData::getInstance()->getLevelWinTimes(5), 0) << "no end report";
}

TEST_F(LevelEndOrderTest, ALevelOutOfMovesAndGivenUpReportsAFailure) {
    // One step and a buddy, the D with id 10: the single shot uses up the moves and the buddy
    // keeps the level from being won.
    playLevel({1, 1, {" B B R R", "R R D B"}, R"({"D": {"id": 10}})"});
    // Read before the shot, because the report's subLife row takes one life during the give-up.
    const int lives = MPlayerData::getInstance()->getLife();
    shootAt(upward());
    ASSERT_TRUE(stepUntil([] { return MoreStepUI::getInstance()->getParent() == game(); }, 5.f));
    step(1.f);
    // The give-up may first turn to its are-you-sure page.
    for (int tap = 0; tap < 3 && !panel(); ++tap) {
        // Tapped at most three times and only while no panel is open, so it works with or without
        // the extra page. The step after each tap gives the next page or the panel time to appear.
        MoreStepUI::getInstance()->onCloseClick(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
        step(1.f);
    }
    ASSERT_NE(panel(), nullptr) << "the failed panel";
    // The trace was not cleared between the offer and the give-up, so one comparison covers the
    // rows of both.
    EXPECT_EQ(_trace, kOutOfMovesGivenUp);
    EXPECT_EQ(MPlayerData::getInstance()->getLife(), lives - 1);

    // Its close goes back to the map.
    _trace.clear();
    panel()->onCloseClick(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(_trace, Trace{"back home/WeekTaskModule::onLevelBackHome"});
}

// The pause menu's two exits, pressed as the player does.
struct MenuExit {
    // Becomes the end of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    void (MSettingView::*press)(engine::Ref*, engine::Control::EventType);
    // Points at one of the tables above, which live as long as the program.
    const Trace* rows;
};

// Takes the parameter through WithParamInterface, because the fixture already brings the gtest
// base class that TestWithParam would add a second time.
class PauseMenuExitOrderTest : public LevelEndOrderTest, public ::testing::WithParamInterface<MenuExit> {};

TEST_P(PauseMenuExitOrderTest, RunsItsRowsThenTheReport) {
    playLevel({1, 20, {" B B R R"}});
    flow()->pause();
    MSettingView* menu = nullptr;
    for (engine::Node* child : game()->getChildren())
        if (auto* found = dynamic_cast<MSettingView*>(child)) menu = found;
    ASSERT_NE(menu, nullptr);
    (menu->*GetParam().press)(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    // Compared before any further step: the rows run within the press itself.
    EXPECT_EQ(_trace, *GetParam().rows);
    step(3.f);
}

// The handler names read the other way round from what they do here: onResetClick leaves for the
// map and onQuitClick restarts the level.
INSTANTIATE_TEST_SUITE_P(Exits, PauseMenuExitOrderTest,
                         ::testing::Values(MenuExit{"ToTheMap", &MSettingView::onResetClick, &kQuit},
                                           MenuExit{"Restart", &MSettingView::onQuitClick, &kRestart}),
                         [](const ::testing::TestParamInfo<MenuExit>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(LevelEndOrderTest, ALevelLostOnTheBoardRunsTheFailure) {
    playLevel({1, 20, {" B B R R"}});
    // Called directly, so the rows are checked without playing the board to a loss; they have all
    // run when the call returns.
    flow()->gameFailed();
    EXPECT_EQ(_trace, kBoardFailure);
}

TEST_F(LevelEndOrderTest, RestartingOrLeavingALevelRunsTheReportAlone) {
    playLevel({1, 20, {" B B R R"}});
    for (int type : {GameOverType_Restart, GameOverType_Quit}) {
        SCOPED_TRACE(type);
        // Cleared for each type, or the second pass would also hold the six rows of the first.
        _trace.clear();
        // Called without the menu, so only the six report rows run. The "quit/" and "restart/"
        // rows belong to the menu's own exits.
        flow()->gameOver(type);
        EXPECT_EQ(_trace, report({}));
    }
    EXPECT_EQ(MPlayerData::getInstance()->getLevelWinTimes(5), 0);
}

TEST_F(LevelEndOrderTest, TheWinOutsideASceneStopsBeforeTheSceneRows) {
    playLevel({1, 20, {" B B R R"}});
    flow()->gameFailed();
    // Drops the rows of the failure just run, leaving only those of saveProgress to compare.
    _trace.clear();
    // No game scene: what the save does before its scene check.
    TQSceneMng::getInstance()->startScene(1);
    step(3.f);
    // The precondition of the test: with a game scene still there, the save would go on past its
    // scene check.
    ASSERT_EQ(TQSceneMng::getInstance()->getGameScene(), nullptr);
    flow()->saveProgress();
    // The twelfth row is "won/game scene", so that row still runs and "won/GameResult_Won" is the
    // first one left out. A row added before it moves this number.
    const Trace before(kWon.begin(), kWon.begin() + 12);
    EXPECT_EQ(_trace, before);
}

}  // namespace
