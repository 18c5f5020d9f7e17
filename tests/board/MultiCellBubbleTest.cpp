// Multi-cell bubbles: a head and the two covered cells below it, reached as one
// bubble by neighbours, shots, drops and forced pops.
#include "BoardFixture.h"
#include "components/Bubbles/MBigBubble.h"
#include "components/Bubbles/MHideBubble.h"
#include "core/kvGameCenterController/GameModelController.h"

namespace boardtest {
namespace {

// Checks that a bubble covering three cells behaves as one, although the board keeps a separate
// MHideBubble in each of the two cells below the head. The covered bubbles store the head's index
// and pass neighbour queries and forced pops on to it, while the head gathers the neighbours of
// all its cells. The tests go from the cell arithmetic through loading and neighbour lists to
// removal, which must free the three cells together.
class MultiCellBubbleTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        GameModelController::getInstance()->newGameModel();
    }
};

// "T": a taichi generator, a three-cell kind.
const char* kLegend = R"({"T": {"id": 180}})";

TEST_F(MultiCellBubbleTest, TheCoveredCellsLieBelowTheHeadOnEitherRow) {
    struct Case {
        int head, left, right;
    };
    // The offsets follow the head's row. From an even row they are +11 and +12: head 3 is (3, 0)
    // and covers (3, 1) and (4, 1). From an odd row they are +10 and +11: head 14 is (3, 1) and
    // covers (2, 2) and (3, 2).
    const Case cases[] = {{3, 14, 15}, {14, 24, 25}, {25, 36, 37}, {0, 11, 12}};
    for (const Case& c : cases) {
        const auto cells = MBigBubble::coveredCellsOf(c.head);
        EXPECT_EQ(cells.first, c.left) << c.head;
        EXPECT_EQ(cells.second, c.right) << c.head;
    }
}

TEST_F(MultiCellBubbleTest, TheLoaderPutsCoveredCellsThatAnswerTheirHead) {
    loadBoard({" . . . . . . . . . .",
               ". . T . . . . . . . .",
               " . . . . . . . . . ."},
              kLegend);
    auto* head = dynamic_cast<MBigBubble*>(at(2, 1));
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->getCellCount(), 3);
    const std::vector<int> cells = head->getHiddleBubbles();
    ASSERT_EQ(cells.size(), 3u);
    // The head's own index comes first in the list, so the loop over covered cells starts at 1.
    EXPECT_EQ(cells[0], MMap::grid2Index(cell(2, 1)));
    for (size_t i = 1; i < cells.size(); ++i) {
        // With true as the second argument the lookup hands back the covered cell's own
        // MHideBubble, which the cast depends on.
        auto* hidden = dynamic_cast<MHideBubble*>(board()->getBubbleWithGrid(MMap::index2Grid(cells[i]), true));
        ASSERT_NE(hidden, nullptr) << cells[i];
        EXPECT_EQ(hidden->getHeadIndex(), cells[0]);
        EXPECT_EQ(hidden->getBubType(), BubType_Hide);
        EXPECT_FALSE(hidden->isChained(1)) << "no chain runs through a covered cell";
        EXPECT_EQ(hidden->getStrikeHead(), head);
    }
    EXPECT_FALSE(head->bouncesOnLanding()) << "a big bubble keeps still when a shot lands";
    EXPECT_EQ(head->getPosition(), MMap::grid2Location(cell(2, 1))) << "the node stays on the head cell";
}

TEST_F(MultiCellBubbleTest, AShotTouchingTwoOfItsCellsMeetsTheHeadOnce) {
    loadBoard({" . . . . . . . . . .",
               ". . T . . . . . . . .",
               " . . . . . . . . . .",
               ". . . . . . . . . . ."},
              kLegend);
    MBubble* head = at(2, 1);
    // (1,1) touches the head at (2,1) and its covered cell (1,2).
    MBubble* shot = MBubble::create(MMap::grid2Index(cell(1, 1)), 1);
    board()->putBubbleInGrid(shot, cell(1, 1), true);
    // Two of the shot's neighbour cells resolve to the same head, so the list has to drop the
    // duplicate; otherwise one shot would count the head twice.
    EXPECT_EQ(cellsOf(shot->getRelatedMBubbles(true, true)), "(2,1)");
    const BubbleArray around = shot->getRelatedMBubbles(true, true);
    int heads = 0;
    for (MBubble* b : around) {
        EXPECT_NE(b->getBubType(), BubType_Hide) << "a covered cell answers its head";
        heads += b == head;
    }
    EXPECT_EQ(heads, 1);
}

TEST_F(MultiCellBubbleTest, TheHeadsNeighboursAreThoseOfAllItsCells) {
    loadBoard({" . . . . . . . . . .",
               ". B T R . . . . . . .",
               " . . . . . . . . . .",
               ". . Y G . . . . . . ."},
              kLegend);
    auto* head = dynamic_cast<MBigBubble*>(at(2, 1));
    ASSERT_NE(head, nullptr);
    // (2, 3) touches both covered cells, (1, 2) and (2, 2), and (1, 1) touches the head and a
    // covered cell, yet each is listed once. The first argument, true, admits neighbours of other
    // colours.
    EXPECT_EQ(cellsOf(head->getRelatedMBubbles(true, false)), "(1,1) (3,1) (2,3) (3,3)");
    EXPECT_TRUE(head->getRelatedMBubbles(false, false).empty())
        << "a colourless head has no neighbour of its colour";
}

TEST_F(MultiCellBubbleTest, ItDropsWholeAndAForcedPopOfACoveredCellReachesTheHead) {
    loadBoard({" . . . . . . . . . .",
               ". . T . . . . . . . .",
               " . . . . . . . . . ."},
              kLegend);
    auto* head = dynamic_cast<MBigBubble*>(at(2, 1));
    ASSERT_NE(head, nullptr);
    // The references keep the head and the covered bubble alive after the pop takes them off the
    // board, since both are still read below.
    engine::RefVector<MBubble> keep{head};
    // The indexes are copied before the pop so that the cells can be checked once they are empty.
    const std::vector<int> cells = head->getHiddleBubbles();
    auto* hidden = dynamic_cast<MHideBubble*>(board()->getBubbleWithGrid(MMap::index2Grid(cells[1]), true));
    ASSERT_NE(hidden, nullptr);
    engine::RefVector<MBubble> keepHidden{hidden};
    EXPECT_FLOAT_EQ(hidden->drop(0.5f), 0.f) << "a covered cell never drops itself";
    EXPECT_FLOAT_EQ(hidden->forceExplode(0.25f), 0.f) << "the generator falls and answers no time";
    EXPECT_TRUE(head->isExplode()) << "the forced pop reached the head";
    for (int index : cells)
        EXPECT_EQ(board()->getBubbleWithGrid(MMap::index2Grid(index), true), nullptr) << "cell " << index << " is free";
    // Without a head to pass the pop to, the given delay comes back unchanged, 0.4 here.
    EXPECT_FLOAT_EQ(hidden->forceExplode(0.4f), 0.4f) << "with the head gone nothing happens";

    MBigBubble* fresh = MBigBubble::create();
    ASSERT_NE(fresh, nullptr);
    fresh->setPosition(engine::Vec2(50.f, 60.f));
    EXPECT_EQ(fresh->getPosition(), engine::Vec2::ZERO) << "before its set-up a big bubble does not move";
}

}  // namespace
}  // namespace boardtest
