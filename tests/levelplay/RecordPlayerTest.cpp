// A recorded level replayed through the level flow: the recorded touches come
// back at their times (a wait over 4 s shortened to 4 s), the shot lands in the
// recorded cell, and the end hint follows the last step.
#include <gtest/gtest.h>

#include <cstdlib>

#include "LevelFlowFixture.h"
#include "components/GameUI/MGameLayer.h"
#include "components/PromptBox/ToastUI.h"
#include "components/ScreenRecord/ScreenRecordController.h"
#include "components/Shooter/MShooterUI.h"
#include "components/SkillsModule/PetsLayer.h"
#include "components/SkillsModule/SkillsBarUI.h"
#include "core/board/MBubbleMng.h"
#include "core/gamedata/ItemModule.h"
#include "engine/2d/Label.h"
#include "engine/base/Clock.h"
#include "engine/events/EventCustom.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "sdk/Tool/QuorvidTool.h"

namespace {

class RecordPlayerTest : public LevelFlowFixture {
protected:
    void SetUp() override {
        setUpWith(std::vector<DrawnLevel>(6, DrawnLevel{1, 12, {" B B R R", " R R B B"}}));
    }
    void setUpWith(const std::vector<DrawnLevel>& levels) {
        LevelFlowFixture::SetUp();
        useLevels(levels);
        launch();
        messages = engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
            "CustomEvent_VideoMessage", [this](engine::EventCustom* event) {
                if (auto* text = static_cast<std::string*>(event->getUserData())) heard.push_back(*text);
            });
    }
    void TearDown() override {
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(messages);
        LevelFlowFixture::TearDown();
    }
    static ScreenRecordController* recorder() { return ScreenRecordController::getInstance(); }
    static std::map<int, int> board() {
        std::map<int, int> cells;
        for (const auto& [index, bubble] : MBubbleMng::getInstance()->getBubbleMap())
            if (bubble && bubble->getParent()) cells[index] = bubble->getBubColor();
        return cells;
    }

    engine::EventListenerCustom* messages = nullptr;
    std::vector<std::string> heard;
};

TEST_F(RecordPlayerTest, ARecordedShotReplaysAtItsTimeIntoItsCell) {
    recorder()->setScreenRecordState(ScreenRecordState_Record);  // as the app's launch sets it
    ASSERT_TRUE(enterLevel(5));
    step(10.f);  // the player waits 10 s before the first touch
    const engine::Vec2 from = shooter()->getShooterUI()->getShootBubbleWorldPos();
    shootAt(from + engine::Vec2(40.f, 400.f));
    step(3.f);
    const std::map<int, int> recorded = board();
    ASSERT_EQ(recorder()->getSteps().size(), 2u) << "the shot's step and the one opened after it";
    recorder()->levelEnd(RecordLevelData{1, 1, 0, 0, 1, 0, 0, LevelRecordResult_Win});
    const std::string text = recorder()->getLastRecordText();
    ASSERT_FALSE(text.empty());

    recorder()->setScreenRecordState(ScreenRecordState_Play);
    ASSERT_TRUE(recorder()->parseScreenRecordData(text));
    flow()->levelStartup(5);
    // The replay starts with the hand, at the end of the level's opening.
    ASSERT_TRUE(stepUntil([] { return recorder()->getReplayHand() != nullptr; }, 20.f));
    EXPECT_FALSE(recorder()->getReplayHand()->isVisible()) << "hidden until the first touch";
    step(3.8f);
    EXPECT_EQ(recorder()->getPlayStepIndex(), 0u) << "the 10 s wait plays as 4 s";
    step(0.4f);
    EXPECT_EQ(recorder()->getPlayStepIndex(), 1u) << "the touch-end shot, then the next step";
    step(3.f);
    EXPECT_EQ(board(), recorded) << "the shot lands where it did";
    EXPECT_TRUE(recorder()->isPlayEnded());
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back(), "Game Win!") << "the end hint follows the last step";
    step(2.1f);
    ToastUI* toast = ToastUI::getInstance();
    ASSERT_TRUE(toast && toast->getScreen());
    EXPECT_EQ(toast->getScreen()->getCcbVarByName<engine::Label>("lbl")->getString(), "Game Win!")
        << "and, 2 s later, its toast";
}

// A packed record from outside: played when it reads and names a level of the
// group, refused with its code (and the recorder left as it was) otherwise.
TEST_F(RecordPlayerTest, APackedRecordStartsItsReplayOrIsRefusedWithItsCode) {
    QuorvidTool* tool = QuorvidTool::getInstance();
    recorder()->setScreenRecordState(ScreenRecordState_Record);
    ScreenRecordData kept;
    kept.level = 2;
    ASSERT_TRUE(recorder()->parseScreenRecordData(kept.toText()));
    ScreenRecordData elsewhere;
    elsewhere.level = 60;
    const struct {
        const char* what;
        std::string packed;
        int code;
    } refused[] = {
        {"empty", "", RecordPlayResult_Empty},
        {"not packed text", "@@0.@", RecordPlayResult_Unreadable},
        {"a damaged record", tool->compress("1042000031z4K042@@0.@"), RecordPlayResult_Unreadable},
        {"a level the group lacks", tool->compress(elsewhere.toText()), RecordPlayResult_Unreadable},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(recorder()->parseScreenRecordDataWithErrorMode(c.packed), c.code);
        EXPECT_EQ(recorder()->getScreenRecordState(), ScreenRecordState_Record);
        EXPECT_EQ(recorder()->getLevel(), 2) << "the recorder keeps its record";
    }
    ScreenRecordData won;
    won.level = 3;
    won.endType = LevelRecordResult_Win;
    EXPECT_EQ(recorder()->parseScreenRecordDataWithErrorMode(tool->compress(won.toText())),
              RecordPlayResult_Started);
    EXPECT_EQ(recorder()->getScreenRecordState(), ScreenRecordState_Play);
    EXPECT_EQ(model()->getGameLevel(), 3);
    // The level scene opens on the record's level and, with no step, ends with its hint.
    ASSERT_TRUE(stepUntil([] { return recorder()->isPlayEnded(); }, 20.f));
    ASSERT_NE(game(), nullptr);
    EXPECT_EQ(heard.back(), "Game Win!");
}

class RecordBoosterTest : public RecordPlayerTest {
protected:
    void SetUp() override {
        // Rows enough that the bomb does not clear the board.
        const std::vector<std::string> rows{
            " B B R R Y Y B B R R", "R R Y Y B B B R R Y Y", " Y Y B B R R Y Y B B", "B B R R Y Y B B R R Y",
            " R R Y Y B B R R Y Y", "Y Y B B R R Y Y B B R", " B B R R Y Y B B R R", "R R Y Y B B B R R Y Y"};
        setUpWith(std::vector<DrawnLevel>(20, DrawnLevel{LevelGameMode_NoBuddy, 20, rows}));
    }
};

// A bomb fired, a stray release while it strikes (no shot), then a bubble shot:
// the record holds two shots, and their replay, whatever the generator draws,
// ends with the board, the moves and the score of the play, frame for frame.
TEST_F(RecordBoosterTest, ABoosterStrikeAndAReleaseDuringItReplayAsPlayed) {
    ItemModule::getInstance()->exchangeItems(0, ItemProp_Bomb, 1);
    recorder()->setScreenRecordState(ScreenRecordState_Record);
    struct Play {
        std::map<int, int> board;
        int moves = 0;
        int score = 0;
    };
    auto playOut = [this](bool playing) {
        std::srand(playing ? 3u : 11u);
        ASSERT_TRUE(enterLevel(15));
        ASSERT_TRUE(stepUntil([] { return shooter()->isShooterReady(); }, 5.f));
        if (!playing) return;
        const engine::Vec2 from = shooter()->getShooterUI()->getShootBubbleWorldPos();
        SkillsBarUI* bar = game()->getMGameLayer()->getSkillsBar();
        bar->getSkillBtn(SkillType_Bomb)
            ->getUseButton()
            ->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
        step(0.5f);
        ASSERT_EQ(shooter()->getPropType(), SkillType_Bomb);
        shootAt(from + engine::Vec2(-60.f, 500.f));
        step(0.2f);
        shootAt(from + engine::Vec2(80.f, 500.f));  // the bomb is still on its way
        ASSERT_TRUE(
            stepUntil([] { return shooter()->isShooterReady() && shooter()->getPropType() < 0; }, 5.f));
        step(0.3f);
        shootAt(from + engine::Vec2(30.f, 500.f));
    };
    auto settle = [this] {
        step(6.f);
        return Play{board(), model()->getStepNum(), model()->getGameScore()};
    };
    playOut(true);
    if (HasFatalFailure()) return;
    const Play played = settle();
    ASSERT_EQ(recorder()->getSteps().size(), 3u)
        << "the bomb's step, the bubble shot's, the one opened after";
    EXPECT_EQ(recorder()->getSteps()[0].getSkillTypeVec(), std::vector<int>{SkillType_Bomb + 1});
    EXPECT_EQ(recorder()->getSteps()[0].getTouchEndStepSec().size(), 2u)
        << "the stray release stays in its step";
    recorder()->levelEnd(RecordLevelData{1, 16, 0, 0, 2, 0, 0, LevelRecordResult_Quit});
    const std::string text = recorder()->getLastRecordText();

    recorder()->setScreenRecordState(ScreenRecordState_Play);
    ASSERT_TRUE(recorder()->parseScreenRecordData(text));
    playOut(false);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(stepUntil([] { return recorder()->isPlayEnded(); }, 20.f));
    const Play replayed = settle();
    EXPECT_EQ(replayed.board, played.board);
    EXPECT_EQ(replayed.moves, played.moves);
    EXPECT_EQ(replayed.score, played.score);
}

// A strike that ends the level (the last buddy freed, the board cleared) ends
// it while the strike is still on: the step it was fired in holds a shot and
// is written, so its replay fires the bomb too.
TEST_F(RecordBoosterTest, AStrikeTheLevelEndsDuringIsKeptInTheRecord) {
    ItemModule::getInstance()->exchangeItems(0, ItemProp_Bomb, 1);
    recorder()->setScreenRecordState(ScreenRecordState_Record);
    std::srand(3);
    ASSERT_TRUE(enterLevel(15));
    ASSERT_TRUE(stepUntil([] { return shooter()->isShooterReady(); }, 5.f));
    const engine::Vec2 from = shooter()->getShooterUI()->getShootBubbleWorldPos();
    game()->getMGameLayer()->getSkillsBar()->getSkillBtn(SkillType_Bomb)->getUseButton()->sendActionsForControlEvents(
        engine::Control::EventType::TOUCH_UP_INSIDE);
    step(0.5f);
    ASSERT_EQ(shooter()->getPropType(), SkillType_Bomb);
    shootAt(from + engine::Vec2(-60.f, 500.f));
    step(0.1f);
    ASSERT_EQ(game()->getGamePetLayer()->getSkillType(), SkillType_None) << "fired";
    ASSERT_FALSE(game()->getGamePetLayer()->isPropEnded()) << "and on its way";
    recorder()->levelEnd(RecordLevelData{1, 16, 3, 100, 1, 0, 0, LevelRecordResult_Win});
    const std::string text = recorder()->getLastRecordText();
    step(6.f);
    const std::map<int, int> played = board();

    ScreenRecordData read;
    ASSERT_TRUE(read.parse(text, nullptr)) << text;
    ASSERT_EQ(read.steps.size(), 1u) << "the bomb's step";
    EXPECT_EQ(read.steps[0].getSkillTypeVec(), std::vector<int>{SkillType_Bomb + 1});

    recorder()->setScreenRecordState(ScreenRecordState_Play);
    ASSERT_TRUE(recorder()->parseScreenRecordData(text));
    std::srand(11);
    ASSERT_TRUE(enterLevel(15));
    ASSERT_TRUE(stepUntil([] { return recorder()->isPlayEnded(); }, 20.f)) << "the bomb's step played";
    step(6.f);
    EXPECT_EQ(board(), played);
}

// A replayed release comes where the player's touch came, before the frame's
// updates: the shot lands as long after its release as it did in the play.
TEST_F(RecordPlayerTest, AReplayedShotLandsAsLongAfterItsReleaseAsThePlayedOne) {
    engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
    double released = -1.0, flight = -1.0;
    const auto now = [] { return engine::Clock::getInstance().engineTime(); };
    engine::EventListenerCustom* release =
        events->addCustomEventListener("CustomEvent_ShootTouchAction", [&](engine::EventCustom* e) {
            if (e->getUserData() && *static_cast<int*>(e->getUserData()) == 1) released = now();
        });
    engine::EventListenerCustom* land =
        events->addCustomEventListener("CustomEvent_Shoot", [&](engine::EventCustom*) {
            if (released >= 0.0 && flight < 0.0) flight = now() - released;
        });
    recorder()->setScreenRecordState(ScreenRecordState_Record);
    ASSERT_TRUE(enterLevel(5));
    step(1.f);
    const engine::Vec2 from = shooter()->getShooterUI()->getShootBubbleWorldPos();
    shootAt(from + engine::Vec2(40.f, 400.f));
    step(3.f);
    const double played = flight;
    recorder()->levelEnd(RecordLevelData{1, 1, 0, 0, 1, 0, 0, LevelRecordResult_Win});
    const std::string text = recorder()->getLastRecordText();

    released = flight = -1.0;
    recorder()->setScreenRecordState(ScreenRecordState_Play);
    ASSERT_TRUE(recorder()->parseScreenRecordData(text));
    flow()->levelStartup(5);
    ASSERT_TRUE(stepUntil([&flight] { return flight >= 0.0; }, 20.f));
    EXPECT_GT(played, 0.0);
    EXPECT_NEAR(flight, played, 1e-4) << "a frame is " << 1.0 / 60.0 << " s";
    events->removeEventListener(release);
    events->removeEventListener(land);
}

TEST_F(RecordPlayerTest, ARecordThatDoesNotReadIsRefusedAndTheRecorderKeepsItsRecord) {
    ScreenRecordData kept;
    kept.level = 2;
    ASSERT_TRUE(recorder()->parseScreenRecordData(kept.toText()));
    EXPECT_FALSE(recorder()->parseScreenRecordData("1042000031z4K042@@0.@"));
    EXPECT_NE(recorder()->getParseError().find("draw list"), std::string::npos)
        << recorder()->getParseError();
    EXPECT_EQ(recorder()->getLevel(), 2);
}

}  // namespace
