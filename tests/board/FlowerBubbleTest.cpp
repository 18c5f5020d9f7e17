// Flowers on drawn boards: a bud blooms when the board has moved and it is on
// the screen; a bloomed flower without a usable neighbour pops by itself in the
// turn-end pass (or at its bloom's first event), a bud never does, and a flower
// never falls.
#include "ShotFixture.h"
#include "components/Bubbles/MHang7Bubble.h"
#include "spine/QCoreSpine.h"

namespace boardtest {
namespace {

// 80 is a blue flower.
const char* kLegend = R"({"F": {"id": 80}})";
constexpr const char* kTop = " Y Y Y Y Y Y Y Y Y Y";
constexpr float kStart = 1.f;

class FlowerBubbleTest : public ShotFixture {
protected:
    MHang7Bubble* flowerAt(int column, int row) { return dynamic_cast<MHang7Bubble*>(drawn(column, row)); }
    static float flowerPhase() { return board()->runTurnEndPhase(TurnEndPhase::Hang7, kStart); }
};

TEST_F(FlowerBubbleTest, ABloomedFlowerWithoutUsableNeighboursPopsAtTheTurnEnd) {
    struct Case {
        const char* what;
        std::vector<std::string> board;
        bool bloom;
        float end;  // of the flower phase
        bool pops;
    };
    const Case cases[] = {
        {"a bud alone never pops", {" . . . . . . . . . .", ". F . . . . . . . . ."}, false, kStart, false},
        {"bloomed and alone: pops 0.15 s after the phase's start, then dies for 4/15 s",
         {" . . . . . . . . . .", ". F . . . . . . . . ."}, true, kStart + 0.15f + 4.f / 15.f, true},
        {"bloomed with a neighbour: stays", {kTop, ". F . . . . . . . . ."}, true, kStart, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        draw(c.board, kLegend);
        MHang7Bubble* flower = flowerAt(1, 1);
        ASSERT_NE(flower, nullptr);
        ASSERT_NE(flower->getItemSpine(), nullptr);
        EXPECT_STREQ(flower->getItemSpine()->getRunningAnimName(0), "bud_0");
        if (c.bloom) flower->showFlower();
        EXPECT_EQ(flower->isBloomed(), c.bloom);
        EXPECT_FLOAT_EQ(flowerPhase(), c.end);
        EXPECT_EQ(flower->isExplode(), c.pops);
        EXPECT_FALSE(flower->isLeaving()) << "popped, never fallen";
        stepFrames(60);
    }
}

TEST_F(FlowerBubbleTest, ItBloomsOnTheScreenAfterTheBoardMovesAndPopsAtItsBloomsEventWhenAlone) {
    draw({" . . . . . . . . . .", ". F . . . . . . . . ."}, kLegend);
    MHang7Bubble* flower = flowerAt(1, 1);
    ASSERT_TRUE(flower->isScreenIn());
    board()->aftermoveDown(0.f);
    EXPECT_TRUE(flower->isBloomed());
    EXPECT_STREQ(flower->getItemSpine()->getRunningAnimName(0), "bloom_0");
    stepFrames(16);  // the bloom's event comes at 0.3 s
    EXPECT_FALSE(flower->isExplode()) << "not before its event";
    stepFrames(4);
    EXPECT_TRUE(flower->isExplode()) << "the event's turn step finds no neighbour";
}

TEST_F(FlowerBubbleTest, AFlowerCutLooseOrFrozenIsNoPlainBubble) {
    // A flower hanging from a red pair: the pair pops; the flower pops where it is.
    draw({kTop, ". R R . . . . . . . .", " . F . . . . . . . ."}, kLegend);
    MHang7Bubble* flower = flowerAt(1, 2);
    flower->drop(0.f);
    EXPECT_TRUE(flower->isExplode());
    EXPECT_FALSE(flower->isLeaving()) << "it never falls";

    // Iced over, a bud does not bloom.
    draw({kTop, ". G . . . . . . . . ."}, R"({"G": {"id": 80, "item3": 1}})");
    MHang7Bubble* frozen = flowerAt(1, 1);
    ASSERT_TRUE(frozen->isAttach(AttachType_Frozen));
    frozen->enterAnim();
    EXPECT_FALSE(frozen->isBloomed());
    frozen->wakeupfromFrozen(0.f);
    stepFrames(2);
    EXPECT_TRUE(frozen->isBloomed()) << "freed from the ice, it blooms";
}

}  // namespace
}  // namespace boardtest
