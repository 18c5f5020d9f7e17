// The pause menu over an entered level: its caption and opening by difficulty,
// the switches, and its three ways out (resume and the back key, restart, leave
// for the map), each exit with its record, its statistics and its level end,
// in their order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreFunc.h"
#include "LevelFlowFixture.h"
#include "components/Activity/WeekTaskModule.h"
#include "components/HomeUI/Map/MapLevelController.h"
#include "components/ScreenRecord/ScreenRecordController.h"
#include "components/Setting/MSettingView.h"
#include "components/Setting/SettingModule.h"
#include "components/Shooter/MShooterUI.h"
#include "core/board/MBubbleMng.h"
#include "core/kvGameCenterController/LevelEndTable.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/2d/Label.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/events/EventKeyboard.h"
#include "gtuser2/QuorvidLevelStatistics.h"

namespace {

// Checks an exit from three sides: the recorder's last level data, the last exit report of the
// statistics, and the end reports caught by a watcher on the level-end table. The order between
// them comes from a snapshot taken at the moment the record is written.
class PauseMenuTest : public LevelFlowFixture {
protected:
    // The game-over type of every end report, as the level-end table runs it.
    void SetUp() override {
        // The list is static and outlives a test, so it is emptied before the watcher starts to
        // fill it.
        LevelFlowFixture::SetUp();
        ends().clear();
        // The table runs named steps for an end. Only the Report step with this name is noted, so
        // the list does not grow with the other steps. The name is compared as text, and only
        // after the event has matched.
        LevelEndTable::setWatcher([](const LevelEnd& end, const char* name) {
            if (end.event == LevelEndEvent::Report && std::string(name) == "UserProfileStatistics::statistics")
                ends().push_back(end.gameOverType);
        });
    }
    void TearDown() override {
        // Taken off before the base class tears the level down, so an end during the teardown is
        // not noted.
        LevelEndTable::setWatcher(nullptr);
        LevelFlowFixture::TearDown();
    }
    // Static, because the watcher captures nothing and has to reach the list without a fixture
    // object.
    static std::vector<int>& ends() {
        static std::vector<int> seen;
        return seen;
    }
    // Twelve levels; index 11 is a hard one.
    void enter(int level) {
        // Index 11 is the last of the twelve and the only one whose difficulty is changed; the
        // others keep the default and open the plain menu.
        std::vector<DrawnLevel> levels(12, DrawnLevel{1, 20, {" B B R R"}});
        levels[11].difficulty = 1;
        useLevels(levels);
        launch();
        ASSERT_TRUE(enterLevel(level));
    }
    // Pausing puts the menu on the scene, and the scan returns the first one it finds, or null. A
    // menu closed earlier must therefore have left the scene before this is called again, or the
    // old one would be returned.
    static MSettingView* openMenu() {
        flow()->pause();
        for (engine::Node* child : game()->getChildren())
            if (auto* menu = dynamic_cast<MSettingView*>(child)) return menu;
        return nullptr;
    }
    // Has to be called before the exit under test, since with the recorder off an exit writes no
    // record.
    static void record() { ScreenRecordController::getInstance()->setScreenRecordState(ScreenRecordState_Record); }
    // Null until an exit has been reported. The tests rely on this to show that resuming reports
    // nothing and that the record comes before the statistics.
    static const QuorvidLevelStatistics::ExitReport* exitReport() {
        return QuorvidLevelStatistics::getInstance()->getLastExitReport();
    }
    static const std::vector<int>& levelEnds() { return ends(); }

    // What had happened when the recorder wrote the record.
    struct AtRecord {
        bool written = false;
        int sceneType = -1;
        bool statistics = false;
        size_t ends = 0;
    };
    // The listener keeps a reference to the caller's snapshot, so the caller must remove it before
    // the snapshot goes out of scope.
    engine::EventListenerCustom* watchRecord(AtRecord& at) {
        return director()->getEventDispatcher()->addCustomEventListener(
            CustomEvents::kVideoMessage, [&at](engine::EventCustom*) {
                // Only the first message counts. A later one would overwrite the snapshot with a
                // state in which the statistics and the level end may already be done.
                if (at.written) return;
                at.written = true;
                at.sceneType = scenes()->getSceneType();
                at.statistics = exitReport() != nullptr;
                at.ends = levelEnds().size();
            });
    }
};

TEST_F(PauseMenuTest, TheMenuNamesTheLevelAndOpensByItsDifficulty) {
    enter(11);
    MSettingView* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getLocalZOrder(), MSettingView::kZOrder);
    EXPECT_EQ(menu->getCcbVarByName<engine::Label>("lbLevel")->getString(), "Level 12");
    EXPECT_EQ(menu->getCcbVarByName<engine::Label>("lbLevel_1")->getString(), "Level 12");
    EXPECT_EQ(menu->getRunningSequenceName(), "set_game_hardopen");
    // The closing menu needs this time to leave the scene; otherwise openMenu() could find it in
    // place of the new one.
    menu->hide();
    step(0.5f);

    // The level is still the hard index 11; only the mode has changed, and it replaces the level
    // number in both captions. The flag lives in a singleton, so it is set back at the end.
    GameModelController::getInstance()->setIsChampionPlay(true);
    MSettingView* league = openMenu();
    ASSERT_NE(league, nullptr);
    EXPECT_EQ(league->getCcbVarByName<engine::Label>("lbLevel")->getString(), "League");
    EXPECT_EQ(league->getCcbVarByName<engine::Label>("lbLevel_1")->getString(), "League");
    GameModelController::getInstance()->setIsChampionPlay(false);
}

TEST_F(PauseMenuTest, AnEasyLevelOpensPlainlyAndTheSwitchesFlipTheSettingsAndTheirMarks) {
    enter(5);
    MSettingView* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getRunningSequenceName(), "set_game_open");
    SettingModule* settings = SettingModule::getInstance();
    // A mark means that the setting is off: hidden at first, and shown once the switch has turned
    // the music off.
    EXPECT_FALSE(menu->getCcbVarByName<engine::Node>("music_mark")->isVisible());
    menu->onMusicSwitch();
    EXPECT_FALSE(settings->getMusicEnable());
    EXPECT_TRUE(menu->getCcbVarByName<engine::Node>("music_mark")->isVisible());
    menu->onEffectSwitch();
    EXPECT_FALSE(settings->getEffectEnable());
    EXPECT_TRUE(menu->getCcbVarByName<engine::Node>("effect_mark")->isVisible());
    menu->onVibrateSwitch();
    EXPECT_FALSE(settings->getVibrateEnable());
    // The starting mode is read and not assumed. The mark shows while the mode is off: if it was
    // off (false), the switch turns it on and the mark must be hidden, which equals the old value.
    const bool colourBlind = MPlayerData::getInstance()->isColorBlindnessMode();
    menu->onColorBindnessSwitch();
    EXPECT_NE(MPlayerData::getInstance()->isColorBlindnessMode(), colourBlind);
    EXPECT_EQ(menu->getCcbVarByName<engine::Node>("color_mark")->isVisible(), colourBlind);
}

// The colour-blind switch redraws the bubbles waiting in the shooter as well as
// the board's, each with its colour's picture of the new setting.
TEST_F(PauseMenuTest, TheColourBlindSwitchRedrawsTheShootersBubblesAndTheBoards) {
    enter(5);
    MSettingView* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    menu->onColorBindnessSwitch();
    // The frame name is asked for after the switch, so it is the picture of the new setting. A
    // bubble that was not redrawn still displays the old frame and fails.
    const auto shows = [](MBubble* b) {
        const std::string frame = CoreFunc::getNormalBubSpriteName(b->getBubColor());
        return b->getBubbleSprite()->isFrameDisplayed(
            engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame));
    };
    MShooterUI* queue = shooter()->getShooterUI();
    int checked = 0;
    for (int slot = 0; slot < queue->getShootBubCnt(); ++slot) {
        MBubble* b = queue->getBubbleAt(slot);
        // Empty slots and special bubbles are passed over, since the name above is for normal
        // bubbles only. The counter makes sure that the loop did compare something.
        if (!b || !b->getBubbleSprite() || b->getBubType() != BubType_Normal) continue;
        EXPECT_TRUE(shows(b)) << "shooter slot " << slot;
        ++checked;
    }
    EXPECT_GT(checked, 0);
    for (const auto& entry : MBubbleMng::getInstance()->getBubbleMap())
        if (MBubble* b = entry.second; b && b->isValid() && b->getBubType() == BubType_Normal)
            EXPECT_TRUE(shows(b)) << "board cell " << entry.first;
}

TEST_F(PauseMenuTest, ResumeAndTheBackKeyCloseTheMenuOnceAndTheLevelGoesOn) {
    enter(5);
    // Both ways run in the same level, so the second round also shows that the menu can be opened
    // again after a resume.
    for (int way = 0; way < 2; ++way) {
        SCOPED_TRACE(way == 0 ? "resume" : "back key");
        MSettingView* menu = openMenu();
        ASSERT_NE(menu, nullptr);
        // Keeps the menu alive after the scene lets go of it, so that its parent can still be read
        // below; the release further down balances it.
        menu->retain();
        if (way == 0) {
            menu->onResumeClick();
            // A second click during the closing must not disturb it.
            menu->onResumeClick();
        } else {
            engine::EventKeyboard key(engine::EventKeyboard::KeyCode::KEY_BACK, false);
            director()->getEventDispatcher()->dispatchEvent(&key);
        }
        EXPECT_EQ(menu->getRunningSequenceName(), "set_game_close");
        step(0.5f);
        EXPECT_EQ(menu->getParent(), nullptr);
        menu->release();
        EXPECT_NE(game(), nullptr);
        EXPECT_EQ(flow()->getGameStatus(), GameStatus_Playing);
    }
    // Resuming is no exit: after both rounds there is neither an exit report nor a level end.
    EXPECT_EQ(exitReport(), nullptr);
    EXPECT_TRUE(levelEnds().empty());
}

TEST_F(PauseMenuTest, LeavingForTheMapEndsTheRecordAsQuitAfterTheSceneSwitchThenReports) {
    enter(11);
    record();
    MPlayerData* player = MPlayerData::getInstance();
    // Three different values, so that a swapped field shows up: 7 shots, current skill 2, total
    // skill 5.
    player->setShootBubbleNum(7);
    player->setCurSkill(2);
    player->setTotalSkill(5);
    AtRecord at;
    engine::EventListenerCustom* listener = watchRecord(at);
    MSettingView* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    // In this menu onResetClick leaves for the map and onQuitClick restarts the level, the reverse
    // of what the names suggest. The record, the statistics and the level end are done by the time
    // the call returns.
    menu->onResetClick();
    director()->getEventDispatcher()->removeEventListener(listener);

    ASSERT_TRUE(at.written);
    EXPECT_EQ(at.sceneType, SceneType_LevelMap) << "the scene switch comes first";
    EXPECT_FALSE(at.statistics) << "the record comes before the statistics";
    EXPECT_EQ(at.ends, 0u) << "and before the level end";
    const RecordLevelData* data = ScreenRecordController::getInstance()->getLastLevelData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->levelType, MapLevelController::getInstance()->getGameLevelType());
    // The record counts levels from 1, so index 11 is written as 12.
    EXPECT_EQ(data->level, 12);
    EXPECT_EQ(data->stars, 0);
    EXPECT_EQ(data->score, 0);
    EXPECT_EQ(data->shots, 7);
    // The quit record holds 0 although the current skill was set to 2. The exit report below still
    // holds 2, and the restart record in the next test keeps its value of 1.
    EXPECT_EQ(data->currentSkill, 0);
    EXPECT_EQ(data->totalSkill, 5);
    EXPECT_EQ(data->result, LevelRecordResult_Quit);
    EXPECT_EQ(ScreenRecordController::getInstance()->getLevelState(), LevelRecordResult_Quit);
    ASSERT_NE(exitReport(), nullptr);
    EXPECT_EQ(exitReport()->kind, "quit");
    EXPECT_EQ(exitReport()->level, 12);
    EXPECT_EQ(exitReport()->currentSkill, 2);
    EXPECT_EQ(exitReport()->totalSkill, 5);
    EXPECT_EQ(exitReport()->text, "");
    EXPECT_EQ(levelEnds(), std::vector<int>{GameOverType_Quit});
    ASSERT_TRUE(stepUntil([] { return scenes()->getIsStartFinished() && !game(); }, 10.f));
}

TEST_F(PauseMenuTest, RestartingEndsTheRecordAsRestartThenReportsAndStartsTheLevelAgain) {
    enter(5);
    record();
    MPlayerData* player = MPlayerData::getInstance();
    player->setShootBubbleNum(4);
    player->setCurSkill(1);
    player->setTotalSkill(3);
    // Kept only to tell the new scene from the old one by address; it is not used as an object
    // after the restart.
    MNorGameScene* before = game();
    AtRecord at;
    engine::EventListenerCustom* listener = watchRecord(at);
    MSettingView* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    // This handler restarts. The record comes first here too, before the statistics and the level
    // end.
    menu->onQuitClick();
    director()->getEventDispatcher()->removeEventListener(listener);

    ASSERT_TRUE(at.written);
    EXPECT_FALSE(at.statistics);
    EXPECT_EQ(at.ends, 0u);
    const RecordLevelData* data = ScreenRecordController::getInstance()->getLastLevelData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->level, 6);
    EXPECT_EQ(data->stars, 0);
    EXPECT_EQ(data->score, 0);
    EXPECT_EQ(data->shots, 4);
    EXPECT_EQ(data->currentSkill, 1);
    EXPECT_EQ(data->totalSkill, 3);
    EXPECT_EQ(data->result, LevelRecordResult_Restart);
    ASSERT_NE(exitReport(), nullptr);
    EXPECT_EQ(exitReport()->kind, "replay");
    EXPECT_EQ(exitReport()->level, 6);
    EXPECT_EQ(exitReport()->currentSkill, 1);
    EXPECT_EQ(levelEnds(), std::vector<int>{GameOverType_Restart});
    // game() is tested first, because there may be no scene during the change. A new scene alone
    // is not enough: the opening must also have reached step 21.
    ASSERT_TRUE(stepUntil([before] { return game() && game() != before && flow()->getTipsStep() >= 21; }, 20.f))
        << "the same level starts again";
    EXPECT_EQ(model()->getGameLevel(), 5);
}

TEST_F(PauseMenuTest, WithTheRecorderOffNeitherExitWritesARecordButBothReport) {
    enter(5);
    // Clears what an earlier test may have left in the recorder, so that null below means that
    // this exit wrote nothing.
    ScreenRecordController::getInstance()->clearLastRecord();
    MSettingView* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    menu->onQuitClick();
    EXPECT_EQ(ScreenRecordController::getInstance()->getLastLevelData(), nullptr);
    EXPECT_EQ(levelEnds(), std::vector<int>{GameOverType_Restart});
    // The second exit needs a running level, so the test waits for the opening to finish before it
    // opens the menu again.
    ASSERT_TRUE(stepUntil([] { return game() && flow()->getTipsStep() >= 21; }, 20.f));
    MSettingView* again = openMenu();
    ASSERT_NE(again, nullptr);
    again->onResetClick();
    EXPECT_EQ(ScreenRecordController::getInstance()->getLastLevelData(), nullptr);
    // The report of the restart has been replaced by that of the quit, whereas the list of level
    // ends keeps both in order.
    EXPECT_EQ(exitReport()->kind, "quit");
    EXPECT_EQ(exitReport()->level, 6);
    EXPECT_EQ(levelEnds(), (std::vector<int>{GameOverType_Restart, GameOverType_Quit}));
}

}  // namespace
