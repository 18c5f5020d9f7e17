// The rocket bubble and the cross on drawn boards: the rocket's recorded
// target, its strike, its flight off the screen, the level flow's rocket count
// (a ghost level whose last shot popped a rocket ends once the rocket has);
// the cross's count-down, its change into a plain bubble and the moves it gives.
#include "BoardFixture.h"
#include "components/Bubbles/MCrossBubble.h"
#include "components/Bubbles/MRocketBuddy.h"
#include "components/ScreenRecord/ScreenRecordController.h"
#include "core/kvGameCenterController/GameCenterController.h"
#include "core/kvGameCenterController/GameModelController.h"

namespace boardtest {
namespace {

// Launches rockets and counts crosses down on drawn boards, then checks the board, the recorder
// and the level flow together. A popped rocket bubble raises the flow's rocket count at once and
// picks its target within two frames; the strike or the flight off the screen comes over stepped
// frames and lowers the count again. Crosses change number only in their turn-end phase, and
// popping one pays its number out as shots. The model, the flow and the recorder are shared by all
// tests, so they are set up anew around each one.
class RocketCrossTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        GameModelController::getInstance()->newGameModel();
        GameCenterController::resetForTest();
        // Off by default; the one test that records and replays switches the state itself.
        ScreenRecordController::getInstance()->setScreenRecordState(ScreenRecordState_Off);
    }
    void TearDown() override {
        ScreenRecordController::resetForTest();
        BoardFixture::TearDown();
    }
    static MRocketBuddy* rocketAt(int column, int row) { return dynamic_cast<MRocketBuddy*>(at(column, row)); }
    // Rockets in flight, as the level flow counts them. The model's getRocketBuddyCount() is
    // another number: the rocket bubbles still on the board.
    static int rockets() { return GameCenterController::getInstance()->getRocketNum(); }
};

// Template 1321 is a red rocket bubble.
TEST_F(RocketCrossTest, ARocketStrikesARecordedTargetAndItsGroup) {
    const std::vector<std::string> rows = {"1321 . . . . B B . . .", " . . . . . . . . . . ."};
    ScreenRecordController* recorder = ScreenRecordController::getInstance();
    // Recording has to be on before the rocket picks its target, or the draw would not be kept for
    // the replay below.
    recorder->setScreenRecordState(ScreenRecordState_Record);
    loadBoard(rows);
    MRocketBuddy* rocket = rocketAt(0, 0);
    ASSERT_NE(rocket, nullptr);
    EXPECT_EQ(GameModelController::getInstance()->getRocketBuddyCount(), 1);
    MBubble* left = at(5, 0);
    MBubble* right = at(6, 0);
    rocket->explode(0.f);
    EXPECT_EQ(rockets(), 1) << "a rocket is on its way";
    stepFrames(2);
    const std::vector<int>& draws = recorder->getRecord().draws[RecordDraw_RocketCell];
    ASSERT_EQ(draws.size(), 1u);
    // Copied out as a plain number, because the recorder is reset and the board reloaded before it
    // is used again.
    const int targetIndex = draws[0];
    MBubble* target = targetIndex == left->getIndex() ? left : right;
    EXPECT_TRUE(targetIndex == left->getIndex() || targetIndex == right->getIndex());
    EXPECT_TRUE(MRocketBuddy::isTargeted(target)) << "a chosen target keeps its mark";
    stepFrames(180);
    // Either blue may be the target, and both must go: a strike pops the target's group even when
    // it is only a pair.
    EXPECT_TRUE(left->isExplode() && right->isExplode()) << "the target popped with its group";
    EXPECT_EQ(rockets(), 0) << "the rocket's end lowered the count";
    EXPECT_EQ(GameModelController::getInstance()->getRocketBuddyCount(), 0);

    // Replayed: the recorded cell is the target, whatever the generator draws.
    recorder->setScreenRecordState(ScreenRecordState_Play);
    recorder->reset();
    loadBoard(rows);
    rocket = rocketAt(0, 0);
    // The board was loaded again, so the target is looked up by its cell; the earlier left and
    // right belong to the old board.
    MBubble* again = board()->getBubbleWithGrid(MMap::index2Grid(targetIndex), true);
    ASSERT_NE(again, nullptr);
    // With only two blues to choose from, a free draw could also hit the recorded cell by chance;
    // the fixed seed at least makes every run the same.
    srand(12345);
    rocket->explode(0.f);
    stepFrames(2);
    EXPECT_TRUE(MRocketBuddy::isTargeted(again));
    // Lets the rocket finish, so that none is in flight when the test ends.
    stepFrames(180);
}

TEST_F(RocketCrossTest, WithNothingToStrikeTheRocketFliesOffAndEnds) {
    // Only iron (102) and a buddy (r) are left to aim at.
    loadBoard({"1321 102 r . . . . . . .", " . . . . . . . . . . ."});
    MRocketBuddy* rocket = rocketAt(0, 0);
    MBubble* iron = at(1, 0);
    MBubble* buddy = at(2, 0);
    ASSERT_TRUE(rocket && iron && buddy);
    EXPECT_EQ(rocket->findTargetBubble(), nullptr);
    rocket->explode(0.f);
    stepFrames(180);
    EXPECT_TRUE(iron->isUsable() && buddy->isUsable());
    // The count must come down without a strike too, since the level flow waits for it to reach 0
    // before it ends a level.
    EXPECT_EQ(rockets(), 0);
}

TEST_F(RocketCrossTest, AFallingRocketBubbleLaunchesNothing) {
    loadBoard({"B . . . . . . . . .", " 1321 . . . . . . . . . ."});
    MRocketBuddy* rocket = rocketAt(0, 1);
    ASSERT_NE(rocket, nullptr);
    rocket->drop(0.f);
    // A full second, so that a launch after a delay would show as well.
    stepFrames(60);
    EXPECT_EQ(rockets(), 0);
    EXPECT_TRUE(at(0, 0)->isUsable());
}

TEST_F(RocketCrossTest, AGhostLevelOutOfShotsEndsOnceItsLastRocketHas) {
    loadGhostBoard({"1321 . . . . B B . . .", " . . . . . . . . . . ."});
    MRocketBuddy* rocket = rocketAt(0, 0);
    ASSERT_NE(rocket, nullptr);
    GameCenterController* flow = GameCenterController::getInstance();
    flow->setGameStatus(GameStatus_Playing);
    // No shots left: from here on only the rocket in flight keeps the level from ending.
    GameModelController::getInstance()->setStepNum(0, false);
    rocket->explode(0.f);
    flow->checkGameOver(0.f);
    EXPECT_EQ(flow->getGameStatus(), GameStatus_Playing) << "the level waits for the rocket";
    // The test doesn't call checkGameOver() again, so the level's end has to come out of the
    // stepped frames, once the rocket is done.
    stepFrames(240);
    EXPECT_EQ(rockets(), 0);
    EXPECT_EQ(flow->getGameStatus(), GameStatus_Over) << "with the rocket ended, the level is out of shots";
}

// Template 1261 is a red cross.
TEST_F(RocketCrossTest, ACrossCountsDownInViewAndBecomesAPlainBubble) {
    loadBoard({"1261 B . . . . . . . .", " . . . . . . . . . . ."});
    auto* cross = dynamic_cast<MCrossBubble*>(at(0, 0));
    ASSERT_NE(cross, nullptr);
    cross->playEnterAnim();
    // The cross stands at 5 before the first phase, so four phases read 4, 3, 2, 1.
    for (int expected : {4, 3, 2, 1}) {
        board()->runTurnEndPhase(TurnEndPhase::TimePoison, 0.f);
        EXPECT_EQ(cross->getCrossCount(), expected);
    }
    // A frozen... a cross changed this turn keeps its number.
    cross->brokeFrozen(0.f);
    // The mark left by brokeFrozen() holds for one phase only: this one leaves the number at 1,
    // the next takes it to 0.
    board()->runTurnEndPhase(TurnEndPhase::TimePoison, 0.f);
    EXPECT_EQ(cross->getCrossCount(), 1) << "changed this turn: no count";
    // At 0 the cross is replaced on the board. This reference keeps it alive, so its count can
    // still be read and its address cannot be reused by the new bubble it is compared with.
    engine::RefVector<MBubble> held{cross};
    board()->runTurnEndPhase(TurnEndPhase::TimePoison, 0.f);
    EXPECT_EQ(cross->getCrossCount(), 0);
    stepFrames(60);
    MBubble* plain = at(0, 0);
    ASSERT_NE(plain, nullptr);
    EXPECT_NE(plain, cross);
    EXPECT_EQ(plain->getBubType(), BubType_Normal);
    EXPECT_EQ(plain->getBubColor(), 2) << "of the cross's colour";
}

TEST_F(RocketCrossTest, APoppedCrossGivesItsShotsAndAFallenOneNothing) {
    loadBoard({"1261 B . . . . . . . .", " 1262 . . . . . . . . . ."});
    auto* popped = dynamic_cast<MCrossBubble*>(at(0, 0));
    auto* falling = dynamic_cast<MCrossBubble*>(at(0, 1));
    ASSERT_TRUE(popped && falling);
    GameModelController* model = GameModelController::getInstance();
    model->setStepNum(3, false);
    // One phase takes both crosses from 5 to 4, so the popped one is worth 4 shots: 3 + 4 = 7. The
    // falling one also stands at 4 and must add nothing.
    board()->runTurnEndPhase(TurnEndPhase::TimePoison, 0.f);
    ASSERT_EQ(popped->getCrossCount(), 4);
    popped->explode(0.f);
    EXPECT_EQ(model->getStepNum(), 7) << "its four shots at once";
    falling->drop(0.f);
    EXPECT_EQ(model->getStepNum(), 7);
    stepFrames(120);
    // The angles mirror each other around 0, so a single flyer goes straight.
    const std::vector<float> four = {22.f, 8.f, -8.f, -22.f};
    EXPECT_EQ(MCrossBubble::flyerAngles(4), four);
    EXPECT_EQ(MCrossBubble::flyerAngles(1), std::vector<float>{0.f});
}

}  // namespace
}  // namespace boardtest
