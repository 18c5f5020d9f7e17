// Neighbour, chain, ring and empty-cell queries on drawn boards.
#include <functional>

#include "BoardFixture.h"
#include "components/Bubbles/MHideBubble.h"

namespace boardtest {
namespace {

// Draws small boards as text and compares what the board's queries return with lists of cells,
// mostly in exact order. Even rows sit half a cell to the right, so an odd cell (c, r) touches
// columns c-1 and c in the rows above and below, and an even cell touches c and c+1. The chain and
// ring searches leave marks and tags on the bubbles, which is shared state that clearSelected has
// to take away between searches. Later tests hold the fast lookups against plain direction steps
// over the same grid.
class BoardQueriesTest : public BoardFixture {};

// Frozen "F" (plain blue under frost), switched-off "X" (red), ice "I" (ice bubble).
const char* kLegend = R"({"F": {"id": 0, "item3": 1}, "X": {"id": 1, "item1": 1}, "I": {"id": 103}})";

TEST_F(BoardQueriesTest, ChainsGrowByColourThroughAttachmentsAndStopAtIce) {
    loadBoard({" . . . . . . . . . .",
               ". B B B F R . . . . .",
               " . B . B I B . . . .",
               ". X B . . . . . . . ."},
              kLegend);
    struct Case {
        const char* what;
        int column, row, colour;
        const char* expected;
    };
    // The blue chain grows breadth first: (2,1) and (1,2) are one step from the start, (3,1) and
    // (2,3) two, (4,1) and (3,2) three. The blue bubble at (5,2) touches only the ice and the red
    // one, so it stays out. The red search takes in the frozen blue bubble at (4,1) and stops
    // there.
    const Case cases[] = {
        {"blue from (1,1): the frost joins whatever its colour but passes nothing on", 1, 1, 1,
         "(1,1) (2,1) (1,2) (3,1) (2,3) (4,1) (3,2)"},
        {"red from (5,1): alone (the frozen neighbour is a dead end, the switched-off one is far)", 5, 1, 2,
         "(5,1) (4,1)"},
        {"an empty cell grows nothing", 6, 1, 1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cellsOf(board()->getChainedBubbles(cell(c.column, c.row), c.colour)), c.expected) << c.what;
    EXPECT_EQ(at(1, 1)->getTag(), 1) << "the start bubble is tagged 1";
    // Searches again from the same start, because the table's last search began on an empty cell.
    for (MBubble* b : board()->getChainedBubbles(cell(1, 1), 1))
        EXPECT_NE(b->getBubType(), BubType_Ice) << "the ice bubble of the same colour never joins";
}

TEST_F(BoardQueriesTest, RingsByTagAndTheSwitchedOffNeverJoin) {
    loadBoard({" . . . . . . . . . .",
               ". B B B B X . . . . .",
               " . . . . B . . . . ."},
              kLegend);
    // The caller prepares the search: old marks go first, then the start is marked and put into
    // both lists. The call extends the second list and works through the first.
    board()->clearSelected();
    MBubble* start = at(1, 1);
    start->setSelected(true);
    BubbleArray frontier{start}, all{start};
    board()->getChainedBubblesByTag(frontier, all, 1, BubType_Normal, 1);
    EXPECT_EQ(cellsOf(all), "(1,1) (2,1) (3,1) (4,1) (4,2)");
    std::vector<int> tags;
    for (MBubble* b : all) tags.push_back(b->getExplodeTag());
    // The start keeps -1 because numbering begins with its neighbours. The bubble at (4,1) is
    // three steps away and gets 3, and (4,2), which hangs from it, gets 4. The switched-off bubble
    // at (5,1) gets no entry.
    EXPECT_EQ(tags, (std::vector<int>{-1, 1, 2, 3, 4})) << "ring k gets tag k";
    // The frontier holds the ring found last, so it is empty once a ring adds nothing.
    EXPECT_TRUE(frontier.empty());
}

// A clear takes the mark of every valid or monitored bubble on the board however
// the mark came since the last clear (an invalid bubble's mark stays), also when
// the clear before it found nothing to take.
TEST_F(BoardQueriesTest, EachClearTakesEveryMarkThatCameSinceTheLastOne) {
    // Each case runs as before, two clears, between, one more clear. The mark is judged after that
    // last clear.
    struct Case {
        const char* what;
        std::function<MBubble*()> before;  // before the first clear: the bubble judged
        std::function<void(MBubble*)> between;
        bool marked;  // after the second clear
    };
    // The mark is set while the bubble is invalid, so the first two clears pass it by. It can go
    // only if the step between makes the bubble count again.
    const auto markedInvalid = [] {
        MBubble* b = at(2, 1);
        b->setIsValid(false);
        b->setSelected(true);
        return b;
    };
    // This bubble belongs to no board when the clears run, so they cannot reach its mark. The
    // extra reference keeps it alive until it is put into the grid.
    const auto offBoardMarked = [] {
        MBubble* b = MBubble::create(-1, 1);
        b->setIsValid(true);
        b->setSelected(true);
        b->retain();
        return b;
    };
    const Case cases[] = {
        {"a valid bubble marked after the clear", [] { return at(2, 1); },
         [](MBubble* b) { b->setSelected(true); }, false},
        {"an invalid bubble's mark, nothing between", markedInvalid, [](MBubble*) {}, true},
        {"an invalid marked bubble made valid", markedInvalid, [](MBubble* b) { b->setIsValid(true); }, false},
        {"an invalid marked bubble monitored", markedInvalid, [](MBubble* b) { b->setIsMonitor(true); }, false},
        {"a bubble marked off the board put on it", offBoardMarked,
         [](MBubble* b) {
             // The board has to take the bubble before the extra reference is given back, as the
             // test still reads its mark afterwards.
             board()->putBubbleInGrid(b, cell(3, 1), false);
             b->release();
         },
         false},
        {"a marked bubble put on the board after a bubble left it", offBoardMarked,
         [](MBubble* b) {
             // Removing one bubble and adding another leaves the number of bubbles as it was, and
             // a clear runs in between. The new bubble's mark must still be noticed.
             board()->deleteBubbleWithLayer(cell(1, 1));
             board()->clearSelected();
             board()->putBubbleInGrid(b, cell(3, 1), false);
             b->release();
         },
         false},
        {"the marks of a chain search", [] { return at(1, 1); },
         [](MBubble*) { board()->getChainedBubbles(cell(1, 1), 2); }, false},
    };
    for (const Case& c : cases) {
        loadBoard({" . . . . . . . . . .", ". R R . . . . . . . .", " . . . . . . . . . ."});
        MBubble* judged = c.before();
        board()->clearSelected();
        // The second clear in a row has nothing left to take. A board that remembers it is clean
        // must still notice the marks that come after this point.
        board()->clearSelected();
        c.between(judged);
        board()->clearSelected();
        EXPECT_EQ(judged->isSelected(), c.marked) << c.what;
        // Looks beyond the judged bubble: after the last clear no valid or monitored bubble on the
        // board may carry a mark.
        board()->getBubbleMap().forEachObject([&](MBubble* b) {
            EXPECT_FALSE(b->isSelected() && (b->isValid() || b->isMonitor())) << c.what;
        });
    }
}

// The rings a landing shakes: the bubbles around the landed one, ring by ring
// outward (tags 12, 9, 6, 3), each once, past gaps and an invalid bubble; only
// they and the landed bubble keep a mark.
TEST_F(BoardQueriesTest, LandingRingsTagTheBubblesAroundOutward) {
    loadBoard({" R R R R R R R R R R",
               "R R R R R R R R R R R",
               " R R . R R R R R R R",
               "R R R . R R R R R R R",
               " R R R R R R R R R R",
               "R R R R R R R R R R R"});
    // Together with the gaps at (2,2) and (3,3) this takes three cells out of the second ring,
    // which then has 9 bubbles instead of 12.
    at(6, 3)->setIsValid(false);
    board()->clearSelected();
    MBubble* landed = at(4, 2);
    const BubbleArray rings = landed->getShootAnimArray();
    std::string tags;
    for (MBubble* b : rings) tags += std::to_string(b->getTag()) + " ";
    // Rings are counted in steps from bubble to bubble, not in straight distance. The bubble at
    // (2,3) lies three cells from (4,2), but the gaps beside it force a longer way round, so it
    // comes in the fourth ring. The landed bubble itself is not in the list.
    EXPECT_EQ(cellsOf(rings),
              "(4,1) (5,1) (3,2) (5,2) (4,3) (5,3) "
              "(3,0) (4,0) (3,1) (5,0) (6,1) (6,2) (3,4) (4,4) (5,4) "
              "(2,0) (2,1) (6,0) (7,1) (7,2) (7,3) (2,4) (3,5) (4,5) (5,5) (6,4) (6,5) "
              "(1,0) (1,1) (1,2) (7,0) (8,1) (8,2) (8,3) (7,4) (2,3) (1,4) (2,5) (7,5)");
    // Six bubbles with tag 12, nine with 9, then twelve each with 6 and 3.
    EXPECT_EQ(tags, "12 12 12 12 12 12 9 9 9 9 9 9 9 9 9 6 6 6 6 6 6 6 6 6 6 6 6 3 3 3 3 3 3 3 3 3 3 3 3 ");
    std::string others;
    board()->getBubbleMap().forEachObject([&](MBubble* b) {
        if (b->isSelected() && b != landed && !rings.contains(b)) others += cellsOf(BubbleArray{b});
    });
    EXPECT_EQ(others, "") << "marked outside the rings";
}

TEST_F(BoardQueriesTest, NeighboursCountABigBubbleOnce) {
    loadBoard({" . . . . . . . . . .",
               ". . R . . . . . . . .",
               " . . . . . . . . . ."});
    // Two covered cells of one big bubble whose head sits at (2,1).
    const int head = MMap::grid2Index(cell(2, 1));
    for (const engine::Vec2 c : {cell(1, 2), cell(2, 2)}) {
        MHideBubble* hidden = MHideBubble::create();
        ASSERT_TRUE(hidden->initBase(MMap::grid2Index(c), BubbleMode_Sprite, BubType_Hide, 0));
        hidden->setHeadIndex(head);
        board()->putBubbleInGrid(hidden, c, false);
    }
    // The empty cell (1,3) does not touch (2,1) itself. It touches the covered cell (1,2), and the
    // query gives the head in its place.
    EXPECT_EQ(cellsOf(board()->getAroundBubble(cell(1, 3), true)), "(2,1)")
        << "both covered cells answer their head";
    EXPECT_EQ(cellsOf(at(1, 3) ? BubbleArray() : board()->getRelatedWithBubble(cell(1, 3), true)), "(2,1)");
}

// The neighbour lookup the match and the anchor search use, against the grid's
// own direction steps, for every cell of a full board (both row widths, edges).
TEST_F(BoardQueriesTest, NeighbourLookupMatchesTheGridStepsEverywhere) {
    loadBoard({" R R R R R R R R R R", "R R R R R R R R R R R", " R R R R R R R R R R", "R R R R R R R R R R R"});
    // A cell has at most six neighbours, so six slots are enough. The call gets no size; it
    // returns how many slots it filled, and those after that count must not be read.
    MBubble* related[6];
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 11; ++column) {
            MBubble* b = at(column, row);
            // Even rows have ten cells, so column 10 gives null there and is skipped.
            if (!b) continue;
            std::vector<MBubble*> expected;
            for (int i = 0; i < MMapDirection::Count; ++i) {
                const engine::Vec2 n = MMap::gridWithDirection(cell(column, row), MMapDirection::at(i));
                if (MMap::isValidGrid(n))
                    if (MBubble* m = board()->getBubbleWithGrid(n, true)) expected.push_back(m);
            }
            // The order must agree as well as the set. The corner (0,0) has three neighbours:
            // (1,0), (0,1) and (1,1).
            const int count = board()->relatedOf(b, true, related);
            EXPECT_EQ(cellsOf(std::vector<MBubble*>(related, related + count)), cellsOf(expected))
                << "around (" << column << "," << row << ")";
        }
    }
    // A big bubble's covered cells answer its head, once.
    const int head = MMap::grid2Index(cell(4, 1));
    for (const engine::Vec2 c : {cell(3, 2), cell(4, 2)}) {
        // The plain bubble leaves the cell first, so that the covered one can take its place.
        board()->deleteBubbleWithLayer(c);
        MHideBubble* hidden = MHideBubble::create();
        ASSERT_TRUE(hidden->initBase(MMap::grid2Index(c), BubbleMode_Sprite, BubType_Hide, 0));
        hidden->setHeadIndex(head);
        board()->putBubbleInGrid(hidden, c, false);
    }
    // Only (3,2) of the two covered cells touches (3,3), and it shows up as its head (4,1). There
    // is no row 4, so four neighbours remain.
    const int count = board()->relatedOf(at(3, 3), true, related);
    EXPECT_EQ(cellsOf(std::vector<MBubble*>(related, related + count)), "(2,2) (4,1) (2,3) (4,3)");
}

TEST_F(BoardQueriesTest, RingsVisitTheirCellsInRingOrder) {
    std::vector<std::string> rows;
    rows.push_back(" . . . . . . . . . .");
    for (int row = 1; row <= 6; ++row) rows.push_back(row % 2 ? "B B B B B B B B B B B" : " B B B B B B B B B B");
    loadBoard(rows);
    std::vector<MBubble*> ring1, ring2;
    board()->getAroundBubblesSpecific(cell(5, 3), 1, ring1);
    board()->getAroundBubblesSpecific(cell(5, 3), 2, ring2);
    EXPECT_EQ(ring1.size(), 6u);
    // A full ring of radius r has 6 * r cells. Rows 1 to 5 are filled around (5,3), so none is
    // lost here.
    EXPECT_EQ(ring2.size(), 12u);
    EXPECT_EQ(cellsOf(ring1), "(6,3) (5,4) (4,4) (4,3) (4,2) (5,2)")
        << "from the top right cell: bottom right, bottom left, left, top left, top right, right";
    std::vector<MBubble*> none;
    // Radius 0 gives nothing, not even the centre bubble.
    board()->getAroundBubblesSpecific(cell(5, 3), 0, none);
    EXPECT_TRUE(none.empty());
    std::vector<MBubble*> corner;
    board()->getAroundBubblesSpecific(cell(0, 1), 2, corner);
    EXPECT_LT(corner.size(), 12u) << "cells off the board add nothing";
    std::vector<std::vector<MBubble*>> rings;
    // The outer list starts at radius 1, so entry 1 is the ring of radius 2.
    board()->getAroundBubbles(cell(5, 3), 2, rings);
    ASSERT_EQ(rings.size(), 2u);
    EXPECT_EQ(rings[1].size(), 12u);
}

// Rings reaching past the board's edges and above its top row, from even and
// odd rows, take the cells the board's own cell steps reach, in the same order.
TEST_F(BoardQueriesTest, RingsPastTheEdgesTakeTheCellsTheCellStepsReach) {
    std::vector<std::string> rows;
    for (int row = 0; row <= 8; ++row) rows.push_back(row % 2 ? "B B B B B B B B B B B" : " B B B B B B B B B B");
    loadBoard(rows);
    // A plain reference walk: go radius steps to the top right, then radius steps along each of
    // the six sides. With radius 2 that visits 12 cells and ends where it began. Cells without a
    // bubble add nothing, but the walk goes on through them, even off the board.
    const auto stepped = [this](const engine::Vec2& centre, int radius) {
        std::vector<MBubble*> out;
        engine::Vec2 at = centre;
        for (int i = 0; i < radius; ++i) at = MMap::gridWithDirection(at, MMapDirection::TopRight);
        for (const engine::Vec2& dir : {MMapDirection::BottomRight, MMapDirection::BottomLeft, MMapDirection::Left,
                                        MMapDirection::TopLeft, MMapDirection::TopRight, MMapDirection::Right})
            for (int i = 0; i < radius; ++i) {
                at = MMap::gridWithDirection(at, dir);
                if (MBubble* b = board()->getBubbleWithGrid(at, true)) out.push_back(b);
            }
        return out;
    };
    // The centres cover first and last columns of both row widths, the top and bottom rows, one
    // inner cell, and a column between two cells (4.5).
    const engine::Vec2 centres[] = {{0.f, 0.f},  {9.f, 0.f},  {10.f, 1.f}, {0.f, 1.f}, {9.f, 2.f},
                                    {10.f, 3.f}, {5.f, 4.f},  {0.f, 8.f},  {10.f, 7.f}, {4.5f, 3.f}};
    for (const engine::Vec2& centre : centres) {
        for (int radius = 1; radius <= 4; ++radius) {
            std::vector<MBubble*> ring;
            board()->getAroundBubblesSpecific(centre, radius, ring);
            EXPECT_EQ(cellsOf(ring), cellsOf(stepped(centre, radius)))
                << "centre (" << centre.x << "," << centre.y << ") radius " << radius;
        }
    }
}

TEST_F(BoardQueriesTest, EmptyCellsThatTouchTheBoard) {
    loadBoard({" B B B B B B B B B B",
               "B B B B B B B B B B B",
               " B B B . B B B B B B"});
    struct Case {
        int column, row;
        bool accepted;
        const char* why;
    };
    const Case cases[] = {
        {3, 2, true, "an empty cell inside the board"},
        {10, 0, false, "column 10 does not exist on an even row"},
        {3, 3, true, "below the board, touching it"},
        {10, 3, true, "column 10 of an odd row"},
        {0, 6, false, "touches nothing"},
        {11, 3, false, "off the board"},
        {2, 1, false, "holds a bubble"},
    };
    for (const Case& c : cases) {
        // A fresh list per case, since an accepted cell is appended to it.
        std::vector<engine::Vec2> found;
        EXPECT_EQ(board()->checkRelatedWithGridNull(cell(c.column, c.row), found), c.accepted) << c.why;
        EXPECT_EQ(found.size(), c.accepted ? 1u : 0u) << c.why;
    }
    std::vector<engine::Vec2> found;
    board()->getRelatedWithGridNull(cell(3, 2), found);
    // The search spreads from the hole to further empty cells that touch a bubble. Each of the 11
    // cells in row 3 touches row 2, while row 4 touches nothing and ends the spread.
    EXPECT_EQ(found.size(), 1u + 11u) << "the hole, then every cell of row 3";
    at(4, 1)->setIsWaitExplode(1);
    std::vector<engine::Vec2> again;
    EXPECT_TRUE(board()->checkRelatedWithGridNull(cell(4, 1), again)) << "a waiting bubble's cell counts as empty";
}

TEST_F(BoardQueriesTest, BatLandingCells) {
    loadBoard({" B B B B B B B B B B",
               "B B B B B B B B B B B"});
    // The cells as the board hangs before the set-up raises it for the opening scroll.
    gameLayer()->getBattleLayer()->setPositionY(0.f);
    // The pair (-1, -1) is no cell and means there is no landing place. It differs from the (0, 0)
    // of an empty board below, so callers must tell the two apart.
    EXPECT_EQ(board()->dropAttachBubble(BubType_Normal), engine::Vec2(-1.f, -1.f))
        << "only rows 0 and 1 would be free";
    board()->reset();
    board()->configUI(gameLayer()->getBattleLayer(), nullptr);
    EXPECT_EQ(board()->dropAttachBubble(BubType_Normal), engine::Vec2()) << "an empty board answers (0, 0)";
}

TEST_F(BoardQueriesTest, TheGhostsTargetIsTheHighestReachableEmptyCell) {
    loadBoard({" B B B B B B B B B B",
               "B B B . B B B B B B B",
               " B B . B B B B B B B",
               "B B B . B B B B B B B"});
    // The holes form a shaft: from (3,4) up through (3,3) and (2,2) to (3,1), where the full top
    // row ends it. From (5,4) the way first runs left along the empty row 4.
    EXPECT_EQ(board()->getLowestPosInMap(cell(3, 4), false), cell(3, 1));
    EXPECT_EQ(board()->getLowestPosInMap(cell(5, 4), false), cell(3, 1)) << "reached through row 4";
}

}  // namespace
}  // namespace boardtest
