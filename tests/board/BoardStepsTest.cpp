// Board steps the kinds and boosters call: the bounce around an added bubble,
// the jump of a fallen bubble into the drop zone and its ghost-level fall, the
// end check after a kind's own pops, and the screen test by world position.
#include <cstdlib>

#include "BoardFixture.h"
#include "core/kvGameCenterController/GameCenterController.h"
#include "core/kvGameCenterController/GameModelController.h"

namespace boardtest {
namespace {

// Runs single board steps on small boards and advances time with stepFrames, then reads positions,
// parents and end states. Each test gets a new game model after the base set-up. Animated steps
// need their starting values noted before they begin. A bubble that may leave the board during a
// test is retained first, so that it can still be asked about afterwards.
class BoardStepsTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        GameModelController::getInstance()->newGameModel();
    }
    static MBubble* at(int column, int row) { return board()->getBubbleWithGrid(cell(column, row), true); }
};

TEST_F(BoardStepsTest, TheBounceAroundAnAddedBubbleMovesTwoRingsOutAndBack) {
    loadBoard({" . . . . . . . . . .", ". . R R R . . . . . .", " . . R R R . . . . .", ". . R R R . . . . . .",
               " . . . . . . . . . Y"});
    MBubble* middle = at(3, 2);
    ASSERT_NE(middle, nullptr);
    const engine::Vec2 centre = middle->getPosition();
    struct Case {
        const char* what;
        int column, row;
        float distance;  // how far it moves out
    } cases[] = {{"first ring", 3, 1, 15.f}, {"first ring, same row", 2, 2, 15.f}, {"second ring", 2, 1, 5.f}};
    std::vector<engine::Vec2> before;
    // The positions are noted before the bounce starts, as both the way out and the way back are
    // measured against them.
    for (const Case& c : cases) before.push_back(at(c.column, c.row)->getPosition());
    const engine::Vec2 far = at(9, 4)->getPosition();
    middle->bounceBouble();
    stepFrames(11);  // 0.18 s: at the far end
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].what);
        MBubble* b = at(cases[i].column, cases[i].row);
        // The tolerance covers the frame count: 11 frames are about 0.183 s, slightly past the
        // turning point.
        EXPECT_NEAR(b->getPosition().distance(before[i]), cases[i].distance, 0.6f);
        // The distance moved says nothing about direction, so this also checks that the bubble is
        // farther from the middle.
        EXPECT_GT(b->getPosition().distance(centre), before[i].distance(centre)) << "away from the bubble";
    }
    EXPECT_EQ(at(9, 4)->getPosition(), far) << "beyond the two rings nothing moves";
    // That makes 23 frames in all, about 0.38 s, enough for 0.18 s out and the same back.
    stepFrames(12);
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_NEAR(at(cases[i].column, cases[i].row)->getPosition().distance(before[i]), 0.f, 0.01f) << "back";
}

TEST_F(BoardStepsTest, AFallenBubbleJumpsIntoTheDropZoneAndDisappears) {
    loadBoard({" . . . . . . . . . .", "R . . . . . . . . . B"});
    const float width = engine::Director::getInstance()->getWinSize().width;
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u}) {
        SCOPED_TRACE(seed);
        std::srand(seed);
        MBubble* b = MBubble::create(-1, 1);
        gameLayer()->getBattleLayer()->addChild(b);
        // Odd seeds start at the left edge and even seeds at the right, so the aim is tried from
        // both sides.
        b->setPosition(MMap::grid2Location(cell(seed % 2 ? 0 : 10, 1)));
        const float end = b->dropEffectStart(0.5f);
        EXPECT_GT(end, 0.5f + 0.13f) << "the delay, then the jump";
        // The bubble is removed from its parent at the end of its fall. This reference keeps it
        // readable until the release below.
        b->retain();
        // 40 frames are about 0.67 s, just past the 0.5 s delay plus 0.13 s.
        stepFrames(40);
        EXPECT_EQ(b->getParent(), TQSceneMng::getInstance()->getGameScene()) << "it jumps on the scene itself";
        EXPECT_EQ(b->getLocalZOrder(), 10002);
        // The returned end time includes the delay, so the delay is taken off before seconds
        // become frames.
        stepFrames(static_cast<int>((end - 0.5f) * 60.f));
        // The bubble may already have lost its parent here; then its own x is used, with no
        // conversion.
        const float x = b->getParent() ? b->getParent()->convertToWorldSpace(b->getPosition()).x : b->getPositionX();
        EXPECT_GE(x, -0.5f);
        EXPECT_LE(x, width + 0.5f) << "never aimed outside the window";
        stepFrames(60);
        EXPECT_EQ(b->getParent(), nullptr) << "its disappearance removed it";
        b->release();
    }
}

TEST_F(BoardStepsTest, AGhostLevelFallGoesToTheGhostDropLayer) {
    loadGhostBoard({" . . . . . . . . . .", "R . . . . . . . . . B"});
    MBubble* b = MBubble::create(-1, 1);
    gameLayer()->getBattleLayer()->addChild(b);
    b->setPosition(MMap::grid2Location(cell(5, 3)));
    // Read before the fall, because the call uses this number as the z order and then lowers it by
    // one. A later fall therefore gets a lower z.
    const int drops = board()->getDropNum();
    const float end = b->dropEffectStart_ghost(0.25f);
    EXPECT_EQ(b->getParent(), gameLayer()->getDropLayerByType(4));
    EXPECT_EQ(b->getLocalZOrder(), drops) << "z from the drop number";
    EXPECT_EQ(board()->getDropNum(), drops - 1);
    EXPECT_GT(end, 0.25f);
}

TEST_F(BoardStepsTest, AKindsOwnPopsEndWithTheDropAndTheEndCheck) {
    loadBoard({" . . . . . . . . . .", ". R . . . . . . . . .", " . Y . . . . . . . ."});
    GameCenterController::getInstance()->setGameStatus(GameStatus_Playing);
    MBubble* red = at(1, 1);
    MBubble* yellow = at(1, 2);
    ASSERT_TRUE(red && yellow);
    // Holds both bubbles through the pop and the drop, so that their state can be read after they
    // leave the grid.
    engine::RefVector<MBubble> kept{red, yellow};
    // Only the red one is popped directly. The yellow one loses its sole support and has to go
    // through the drop.
    red->forceExplode(0.f);
    red->validateDelay();
    EXPECT_TRUE(yellow->isLeaving()) << "the yellow hung from the red and drops";
    EXPECT_TRUE(GameModelController::getInstance()->isGameWin()) << "no buddy left: the end check won the level";
}

TEST_F(BoardStepsTest, TheScreenTestByWorldPosition) {
    // Both limits are tested one unit to either side. The lower one lies 30 above the origin, not
    // at the window's edge.
    const float top = TQSceneMng::getInstance()->getGameScene()->getAfterSmartScaleContentSize().height;
    const float bottom = GameCenterController::Origin.y + 30.f;
    const struct {
        float y;
        bool in;
    } cases[] = {{bottom - 1.f, false}, {bottom + 1.f, true}, {top - 1.f, true}, {top + 1.f, false}};
    for (const auto& c : cases) EXPECT_EQ(MBubble::isScreenInByWorldPos(engine::Vec2(100.f, c.y)), c.in) << c.y;
    // This comes last because the upper limit is read from the scene. The point asked about next
    // was inside the limits while the scene was set.
    TQSceneMng::getInstance()->setGameScene(nullptr);
    EXPECT_FALSE(MBubble::isScreenInByWorldPos(engine::Vec2(100.f, bottom + 1.f))) << "no game scene";
}

}  // namespace
}  // namespace boardtest
