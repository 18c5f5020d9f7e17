// The runner's replay of a record ended through the pause menu: the level is
// entered through the map, the record's steps play, and the outcome names the
// menu's way out instead of waiting for a win or a loss.
#include <gtest/gtest.h>

#include <string>

#include "app/headless/LevelPlayer.h"
#include "components/GameUI/MNorGameScene.h"
#include "components/HomeUI/Map/MapLevelController.h"
#include "components/ScreenRecord/ScreenRecordController.h"
#include "components/Setting/MSettingView.h"
#include "core/kvGameCenterController/GameCenterController.h"
#include "engine/base/UserDefault.h"
#include "scenes/ScenesFixture.h"

namespace {

class MenuExitReplayTest : public ScenesFixture {
protected:
    static MNorGameScene* game() { return TQSceneMng::getInstance()->getGameScene(); }
    // Level index 1 recorded from its start and ended through the menu's button.
    static std::string recordEndedByMenu(bool leave) {
        ScreenRecordController* recorder = ScreenRecordController::getInstance();
        recorder->setScreenRecordState(ScreenRecordState_Record);
        recorder->clearLastRecord();
        GameCenterController::getInstance()->levelStartup(1);
        // A lesson holding the opening waits for a tap, as the runner gives it.
        auto started = [] { return game() && GameCenterController::getInstance()->getTipsStep() >= 21; };
        for (int tries = 0; tries < 15 && !stepUntil(started, 2.f); ++tries)
            if (game()) LevelPlayer::tap(engine::Vec2(320.f, 568.f), &frame);
        if (!started()) return "";
        GameCenterController::getInstance()->pause();
        MSettingView* menu = nullptr;
        for (engine::Node* child : game()->getChildren())
            if (auto* found = dynamic_cast<MSettingView*>(child)) menu = found;
        if (!menu) return "";
        if (leave)
            menu->onResetClick();
        else
            menu->onQuitClick();
        recorder->setScreenRecordState(ScreenRecordState_Off);
        const std::string text = recorder->getLastRecordText();
        // Back on the map before the replay enters the level again.
        TQSceneMng* scenes = TQSceneMng::getInstance();
        stepUntil([scenes] { return scenes->getIsStartFinished(); }, 20.f);
        if (scenes->getGameScene()) scenes->startScene(SceneType_LevelMap);
        stepUntil([scenes] { return scenes->getIsStartFinished() && !scenes->getGameScene(); }, 20.f);
        return text;
    }
    static LevelOutcome replay(const std::string& text) {
        ScreenRecordController* recorder = ScreenRecordController::getInstance();
        const std::string key =
            ScreenRecordController::localKey(MapLevelController::getInstance()->getGameLevelType(), 1);
        engine::UserDefault::getInstance()->setStringForKey(key, text);
        recorder->setScreenRecordState(ScreenRecordState_Play);
        LevelOutcome outcome = replayLevel(1, &frame);
        recorder->setScreenRecordState(ScreenRecordState_Off);
        engine::UserDefault::getInstance()->deleteValueForKey(key);
        return outcome;
    }
};

TEST_F(MenuExitReplayTest, ARecordLeftForTheMapOrRestartedEndsWithItsWayOut) {
    ASSERT_TRUE(launchToHomeScreen());
    for (const bool leave : {true, false}) {
        SCOPED_TRACE(leave ? "left for the map" : "restarted");
        const std::string text = recordEndedByMenu(leave);
        ASSERT_FALSE(text.empty());
        const LevelOutcome outcome = replay(text);
        EXPECT_TRUE(outcome.entered);
        EXPECT_EQ(outcome.menuExit, leave ? LevelRecordResult_Quit : LevelRecordResult_Restart);
        EXPECT_FALSE(outcome.won);
    }
}

}  // namespace
