// A recorded level replayed through the level flow: the recorded touches come
// back at their times (a wait over 4 s shortened to 4 s), the shot lands in the
// recorded cell, and the end hint follows the last step.
#include <gtest/gtest.h>

#include "LevelFlowFixture.h"
#include "components/ScreenRecord/ScreenRecordController.h"
#include "components/Shooter/MShooterUI.h"
#include "core/board/MBubbleMng.h"
#include "engine/events/EventCustom.h"
#include "engine/events/EventListenerCustom.h"

namespace {

class RecordPlayerTest : public LevelFlowFixture {
protected:
    void SetUp() override {
        LevelFlowFixture::SetUp();
        useLevels(std::vector<DrawnLevel>(6, DrawnLevel{1, 12, {" B B R R", " R R B B"}}));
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
