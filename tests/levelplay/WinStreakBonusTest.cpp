// The win-streak bonus at the start of the newest level: the bubbles flown
// to the move counter, the moves they add, and when the bonus does not apply.
#include <gtest/gtest.h>

#include "components/GamePower/GamePowerWinCombo.h"
#include "components/HomeUI/WinComboModule.h"
#include "components/Shooter/MEFXShootingRole.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/2d/Label.h"
#include "engine/2d/ProgressTimer.h"
#include "levelplay/LevelFlowFixture.h"

namespace {

// A test enters a level, sets the streak, then calls show() on the bonus layer with a callback
// that counts its calls. When the bonus applies, the layer joins the scene, adds the moves to the
// model as its bubbles leave, sends one refresh event with the last of them and runs the callback
// at its end. When it does not apply, the callback runs inside show() and the model stays as it
// was.
class WinStreakBonusTest : public LevelFlowFixture {
protected:
    // Thirteen plain levels; the newest is index 12.
    void enterNewest(int streak, int played = 12) {
        useLevels(std::vector<DrawnLevel>(13, DrawnLevel{1, 20, {" B B R R"}}));
        // Unlocking index 12 makes it the newest level; playing a lower index then counts as an
        // older one.
        MPlayerData::getInstance()->unLockLevel(12, 0);
        launch();
        ASSERT_TRUE(enterLevel(played));
        WinComboModule::getInstance()->setContinuousSuccessCntSaveData(streak);
        // The streak reads back as stored only on the newest level. With a streak of 3 and index
        // 11 played, the getter gives 0, and the older-level test rests on that.
        ASSERT_EQ(WinComboModule::getInstance()->getContinuousSuccessCntSaveData(), played == 12 ? streak : 0);
    }
    static int balls(GamePowerWinCombo* layer) {
        int n = 0;
        // A flying bubble is a plain node holding exactly one UI screen. The count is compared
        // before front() is called, so an empty child list is not touched.
        for (engine::Node* child : layer->getChildren())
            if (!dynamic_cast<engine::ProgressTimer*>(child) && child->getChildrenCount() == 1 &&
                dynamic_cast<QCoreLayer*>(child->getChildren().front()))
                ++n;
        return n;
    }
};

TEST_F(WinStreakBonusTest, SpreadOfTheBubbles) {
    // An odd count puts one bubble at 0 and the others in pairs around it; an even count has no
    // middle one. The order is part of the result: 3 gives 0, 15, -15 and 4 gives -15, 15, -30,
    // 30.
    EXPECT_EQ(GamePowerWinCombo::spreadAngles(1), (std::vector<float>{0.f}));
    EXPECT_EQ(GamePowerWinCombo::spreadAngles(2), (std::vector<float>{-15.f, 15.f}));
    EXPECT_EQ(GamePowerWinCombo::spreadAngles(3), (std::vector<float>{0.f, 15.f, -15.f}));
    EXPECT_EQ(GamePowerWinCombo::spreadAngles(4), (std::vector<float>{-15.f, 15.f, -30.f, 30.f}));
}

TEST_F(WinStreakBonusTest, AStreakOfFiveFliesThreeBubblesAndAddsThreeMoves) {
    enterNewest(5);
    GamePowerWinCombo* layer = GamePowerWinCombo::getInstance();
    ASSERT_NE(layer, nullptr);
    // Both counts are read before the show, so the checks below measure only what the bonus adds.
    const int moves = model()->getStepNum();
    const int lucky = model()->getAdditionalShootBubNumForLucky();
    std::vector<int> refreshed;
    // The event carries a pointer to an int, which is copied while the event is being handled. The
    // list shows both how often the counter was refreshed and with what number.
    engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        "CustomEvent_updateStepNum",
        [&](engine::EventCustom* event) { refreshed.push_back(*static_cast<int*>(event->getUserData())); });
    int done = 0;
    layer->show([&] { ++done; });
    EXPECT_NE(layer->getParent(), nullptr);
    // A streak of 5 is worth three moves, not five.
    EXPECT_EQ(layer->getCcbVarByName<engine::Label>("lbNum")->getString(), "+3");
    EXPECT_FLOAT_EQ(layer->getCcbVarByName<engine::ProgressTimer>("progress")->getPercentage(), 100.f);
    step(0.32f);  // "in"
    EXPECT_EQ(layer->getRunningSequenceName(), "normal3");
    EXPECT_EQ(balls(layer), 3);
    EXPECT_EQ(model()->getStepNum(), moves + 3) << "the moves are added as the bubbles leave";
    EXPECT_EQ(model()->getAdditionalShootBubNumForLucky(), lucky + 3);
    EXPECT_TRUE(refreshed.empty()) << "the counter waits for the last bubble";
    // The callback is awaited through the flights and the closing timeline. The event then held 3,
    // the number added and not the new total.
    ASSERT_TRUE(stepUntil([&] { return done == 1; }, 5.f));
    EXPECT_EQ(layer->getParent(), nullptr) << "\"out\" removed it";
    EXPECT_EQ(refreshed, std::vector<int>{3}) << "refreshed once, by the last bubble";
    EXPECT_EQ(model()->getStepNum(), moves + 3);
}

TEST_F(WinStreakBonusTest, NoStreakRunsDoneAtOnce) {
    enterNewest(0);
    const int moves = model()->getStepNum();
    int done = 0;
    // No time is stepped after the call, so the callback must have run before show() returned.
    GamePowerWinCombo::getInstance()->show([&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_EQ(GamePowerWinCombo::getInstance()->getParent(), nullptr);
    EXPECT_EQ(model()->getStepNum(), moves);
}

TEST_F(WinStreakBonusTest, AnOlderLevelGetsNoBonus) {
    enterNewest(3, 11);
    const int moves = model()->getStepNum();
    int done = 0;
    GamePowerWinCombo::getInstance()->show([&] { ++done; });
    // The callback still has to run when there is no bonus, or whatever waits for it would not go
    // on.
    EXPECT_EQ(done, 1);
    EXPECT_EQ(model()->getStepNum(), moves);
}

}  // namespace
