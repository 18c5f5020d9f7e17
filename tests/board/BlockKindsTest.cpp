// The colourless block kinds on drawn boards: ice thaws into the chain's colour
// at its ring's time and then plays as a plain bubble; iron and the transparent
// placeholder never join a chain, hold up what hangs from them and fall when cut
// loose; iron's fall scores as colourless.
#include "ShotFixture.h"
#include "components/Bubbles/MIceBubble.h"
#include "engine/2d/Sprite.h"

namespace boardtest {
namespace {

const char* kLegend = R"({"I": {"id": 103}, "X": {"id": 102}, "T": {"id": 100}})";
constexpr const char* kTop = " Y Y Y Y Y Y Y Y Y Y";

class BlockKindsTest : public ShotFixture {};

TEST_F(BlockKindsTest, IceThawsIntoTheChainsColourAtItsRingAndThenPlaysPlain) {
    // Blue pair at (1,1) (2,1), ice at (4,1); the shot at (3,1) joins them.
    draw({kTop, ". B B . I . . . . . ."}, kLegend);
    auto* ice = dynamic_cast<MIceBubble*>(drawn(4, 1));
    ASSERT_NE(ice, nullptr);
    EXPECT_TRUE(ice->isChained(2)) << "every colour reaches the ice";
    shoot(3, 1, 1);
    EXPECT_EQ(popped(), "(1,1) (2,1)");
    EXPECT_EQ(ice->getBubType(), BubType_Normal) << "thawed in the model at once";
    EXPECT_EQ(ice->getBubColor(), 1);
    EXPECT_EQ(ice->getMode(), BubbleMode_Sprite);
    EXPECT_EQ(at(4, 1), ice) << "in its own cell";
    EXPECT_FALSE(ice->isChained(2)) << "from now on the plain rule";
    ASSERT_NE(ice->getBubbleSprite(), nullptr);
    EXPECT_FALSE(ice->getBubbleSprite()->isVisible()) << "its picture changes at its ring";
    stepFrames(2);  // the first ring, the ice's, is at 1/30 s
    stepFrames(1);
    EXPECT_TRUE(ice->getBubbleSprite()->isVisible());
    EXPECT_EQ(ice->getItemNode(), nullptr) << "the ice's item is gone";
    stepFrames(60);

    // Thawed, it pops with two blues like any blue.
    shoot(5, 1, 1);
    shoot(6, 1, 1);
    EXPECT_TRUE(ice->isExplode());
}

TEST_F(BlockKindsTest, IceNeitherCountsTowardsAChainNorPassesItOn) {
    struct Case {
        const char* what;
        std::vector<std::string> board;
        int column, colour;
        const char* popped;
    };
    const Case cases[] = {
        {"one blue and the ice beside the shot: nothing pops", {kTop, ". B . I . . . . . . ."}, 2, 1, ""},
        {"the chain stops at the ice: the blues behind it stay", {kTop, ". B B . I B B . . . ."}, 3, 1, "(1,1) (2,1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        draw(c.board, kLegend);
        shoot(c.column, 1, c.colour);
        EXPECT_EQ(popped(), c.popped);
        stepFrames(60);
    }
    // During the win's bonus pop a hit ice pops instead of thawing.
    draw({kTop, ". B B . I . . . . . ."}, kLegend);
    MBubble* ice = drawn(4, 1);
    ice->setNextId(BubType_Normal, 1);
    GameModelController::getInstance()->setGameWin(true);
    ice->explode(0.f);
    EXPECT_TRUE(ice->isExplode());
    EXPECT_EQ(ice->getBubType(), BubType_Ice);
}

TEST_F(BlockKindsTest, IronAndTheTransparentBubbleHoldCellsButNeverJoinAChain) {
    struct Case {
        const char* what;
        std::vector<std::string> board;
        int column, row, colour;
        const char* popped;
        const char* fell;
        int dropScore;
    };
    const Case cases[] = {
        {"a chain beside iron stops there", {kTop, ". R R X . . . . . . ."}, 0, 1, 2, "(1,1) (2,1)", "", 0},
        {"a chain beside a transparent bubble pops, the placeholder stays", {kTop, ". R R T . . . . . . ."}, 0, 1, 2,
         "(1,1) (2,1)", "", 0},
        {"iron cut loose falls for a colourless drop score", {kTop, ". R R . . . . . . . .", " . X . . . . . . . ."}, 3, 1, 2,
         "(1,1) (2,1)", "(1,2)", 50},
        {"a transparent bubble cut loose falls with what hangs from it",
         {kTop, ". R R . . . . . . . .", " . T . . . . . . . .", ". . B . . . . . . . ."}, 3, 1, 2, "(1,1) (2,1)",
         "(1,2) (2,3)", 70},
        {"a shot joins one red beside iron: nothing", {kTop, ". R X . . . . . . . ."}, 0, 1, 2, "", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        draw(c.board, kLegend);
        GameModelController::getInstance()->resetCurScore();
        shoot(c.column, c.row, c.colour);
        EXPECT_EQ(popped(), c.popped);
        EXPECT_EQ(fell(), c.fell);
        EXPECT_EQ(GameModelController::getInstance()->getCurDropScore(), c.dropScore);
        stepFrames(120);
    }
}

}  // namespace
}  // namespace boardtest
