// Grid geometry: index, neighbour and position conversions of the hex board.
#include <gtest/gtest.h>

#include "core/board/BubbleNode.h"
#include "core/board/MMap.h"

using engine::Vec2;

namespace {

// Checks the static conversions between a cell's column and row, its index and its position, on a
// board whose even rows hold 10 cells and odd rows 11. Indexes advance by 11 per row whatever the
// width, so the slot after an even row's tenth cell belongs to no cell. Neighbour steps depend on
// the row's parity too, because even rows sit half a tile to the right. Case tables pin the edges,
// and a sweep over 40 rows ties positions, cells and indexes together by round trips.
struct IndexCase {
    const char* what;
    Vec2 grid;
    int index;
};

// The index is row * 11 + column, so (10, 3) gives 3 * 11 + 10 = 43. The width check needs the
// row's parity: column 10 is a cell in row 3 but not in row 2.
TEST(MMapTest, Grid2IndexAnswersMinusOneOutsideTheRow) {
    const IndexCase cases[] = {
        {"row 0 first cell", {0, 0}, 0},
        {"row 0 holds 10 cells: column 9 is its last", {9, 0}, 9},
        {"row 0 has no column 10", {10, 0}, -1},
        {"even row 2 has no column 10", {10, 2}, -1},
        {"odd row 3 ends at column 10", {10, 3}, 43},
        {"odd row has no column 11", {11, 3}, -1},
        {"negative column", {-1, 5}, -1},
        {"rows are not bounded", {0, 1200}, 13200},
    };
    for (const auto& c : cases) EXPECT_EQ(MMap::grid2Index(c.grid), c.index) << c.what;
}

TEST(MMapTest, Index2GridSplitsColumnAndRow) {
    EXPECT_EQ(MMap::index2Grid(43), Vec2(10, 3));
    EXPECT_EQ(MMap::index2Grid(0), Vec2(0, 0));
    EXPECT_EQ(MMap::index2Grid(11), Vec2(0, 1));
    // The remainder keeps the index's sign and the row truncates toward zero.
    EXPECT_EQ(MMap::index2Grid(-1), Vec2(-1, 0));
    // In C++ -12 % 11 and -12 / 11 are both -1, so a negative index yields a point off the board,
    // not an error value.
    EXPECT_EQ(MMap::index2Grid(-12), Vec2(-1, -1));
}

TEST(MMapTest, IsValidGridFollowsTheRowWidths) {
    EXPECT_TRUE(MMap::isValidGrid({9, 0}));
    EXPECT_FALSE(MMap::isValidGrid({10, 0}));
    EXPECT_TRUE(MMap::isValidGrid({10, 1}));
    EXPECT_FALSE(MMap::isValidGrid({0, -1}));
    EXPECT_FALSE(MMap::isValidGrid({-1, 1}));
    EXPECT_FALSE(MMap::isValidGrid({11, 1}));
}

struct StepCase {
    const char* what;
    Vec2 from;
    // Position in the direction table, 0 to 5: up-left, up-right, left, right, down-left,
    // down-right.
    int dir;
    Vec2 to;
};

// The table holds the steps as they apply in even rows; from an odd row the four diagonals lose
// one column. Up-right is (1, -1), so (3, 4) goes to (4, 3) while (3, 3) goes to (3, 2).
TEST(MMapTest, GridWithDirectionShiftsColumnsIntoEvenRows) {
    const StepCase cases[] = {
        {"even row 4 up-left keeps the column", {3, 4}, 0, {3, 3}},
        {"odd row 3 up-left moves a column left", {3, 3}, 0, {2, 2}},
        {"odd row 3 up-right keeps the column", {3, 3}, 1, {3, 2}},
        {"even row 4 up-right moves a column right", {3, 4}, 1, {4, 3}},
        {"left and right are never adjusted", {3, 3}, 2, {2, 3}},
        {"right", {3, 4}, 3, {4, 4}},
        {"odd row down-left", {3, 3}, 4, {2, 4}},
        {"even row down-right", {3, 4}, 5, {4, 5}},
        {"off the top is not bounded", {0, 0}, 0, {0, -1}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MMap::gridWithDirection(c.from, MMapDirection::at(c.dir)), c.to) << c.what;
    }
    EXPECT_FALSE(MMap::isValidGrid(MMap::gridWithDirection({0, 0}, MMapDirection::TopLeft)));
}

TEST(MMapTest, IndexWithDirectionAnswersMinusOneOffTheBoard) {
    EXPECT_EQ(MMap::indexWithDirection(0, MMapDirection::Left), -1);
    EXPECT_EQ(MMap::indexWithDirection(MMap::grid2Index({9, 2}), MMapDirection::Right), -1);
    EXPECT_EQ(MMap::indexWithDirection(0, MMapDirection::TopLeft), -1);
    EXPECT_EQ(MMap::indexWithDirection(MMap::grid2Index({3, 3}), MMapDirection::TopLeft),
              MMap::grid2Index({2, 2}));
    // From odd row 3 the step (1, 1) loses its column and leads to (10, 4), so both sides of this
    // comparison are -1.
    EXPECT_EQ(MMap::indexWithDirection(MMap::grid2Index({10, 3}), MMapDirection::BottomRight),
              MMap::grid2Index({10, 4}));  // column 10 of an even row does not exist
}

TEST(MMapTest, GetDirectionInvertsEveryNeighbourStep) {
    // The starts cover both parities and the side edges: left of (0, 1) and right of (9, 6) lie
    // off the board, and the direction must still be recovered there.
    for (const Vec2 from : {Vec2(3, 3), Vec2(3, 4), Vec2(0, 1), Vec2(9, 6)}) {
        for (int i = 0; i < MMapDirection::Count; ++i) {
            const Vec2 dir = MMapDirection::at(i);
            EXPECT_EQ(MMap::getDirection(from, MMap::gridWithDirection(from, dir)), dir)
                << "from (" << from.x << ", " << from.y << ") direction " << i;
        }
    }
}

TEST(MMapTest, DirectionTableAndItsBounds) {
    EXPECT_EQ(MMapDirection::at(0), Vec2(0, -1));
    EXPECT_EQ(MMapDirection::at(5), Vec2(1, 1));
    // An index outside 0 to 5 answers a zero step, which is none of the six directions.
    EXPECT_EQ(MMapDirection::at(6), Vec2(0, 0));
    EXPECT_EQ(MMapDirection::at(-1), Vec2(0, 0));
}

TEST(MMapTest, SecondRingListsTwelvePointsInOrder) {
    // The ring is listed row by row from the top, left to right: three cells, two, two, two,
    // three.
    const std::vector<Vec2> even = MMap::getDirection2({4, 4});
    const std::vector<Vec2> expectedEven = {{3, 2}, {4, 2}, {5, 2}, {3, 3}, {6, 3}, {2, 4},
                                            {6, 4}, {3, 5}, {6, 5}, {3, 6}, {4, 6}, {5, 6}};
    EXPECT_EQ(even, expectedEven);
    const std::vector<Vec2> odd = MMap::getDirection2({4, 3});
    // Entries 3 and 4 are the outer cells one row up. From an odd row they lie a column further
    // left than from an even one; rows two away share the parity and need no shift.
    EXPECT_EQ(odd[3], Vec2(2, 2));
    EXPECT_EQ(odd[4], Vec2(5, 2));
}

struct LocationCase {
    const char* what;
    Vec2 pos;
    Vec2 grid;
};

TEST(MMapTest, Location2GridCoversEachRowAndRejectsTheOutside) {
    const LocationCase cases[] = {
        {"just left of the first shifted cell still maps to column 0", {0.5f, -25}, {0, 0}},
        {"more than a tile left is outside", {-60, -25}, {-1, -1}},
        {"y at the origin line is row -1", {100, 0}, {-1, -1}},
        {"y above the board", {100, 10}, {-1, -1}},
        {"y = -50 still lies in row 0", {100, -50}, {1, 0}},
        {"y = -50.5 lies in row 1", {100, -50.5f}, {1, 1}},
        {"an even row's column 10 is answered as is", {0.9f + 29 + 580 + 1, -25}, {10, 0}},
        {"column 11 is outside", {0.9f + 638 + 1, -75}, {-1, -1}},
    };
    for (const auto& c : cases) EXPECT_EQ(MMap::location2Grid(c.pos), c.grid) << c.what;
}

TEST(MMapTest, Grid2LocationPlacesCellCentres) {
    // Tiles are 58 wide and rows 50 high. An even row's first centre is 0.9 + 29 + 29 = 58.9, an
    // odd row's 0.9 + 29 = 29.9.
    EXPECT_EQ(MMap::grid2Location({0, 0}), Vec2(58.9f, -25));
    EXPECT_EQ(MMap::grid2Location({0, 1}), Vec2(29.9f, -75));
    EXPECT_EQ(MMap::grid2LocationNoAdjust({0, 0}), Vec2(29.9f, -25));
    // The raw form leaves out both the 0.9 margin and the even row's shift, and its y is -25
    // raised by 50000.
    EXPECT_EQ(MMap::grid2RawLocation({0, 0}), Vec2(29, 49975));
    // Every cell centre of the first rows maps back to its cell.
    for (int row = 0; row < 40; ++row) {
        for (int column = 0; column < ((row & 1) ? 11 : 10); ++column) {
            const Vec2 grid(column, row);
            ASSERT_EQ(MMap::location2Grid(MMap::grid2Location(grid)), grid) << column << "," << row;
            ASSERT_EQ(MMap::screenLocation2Index(MMap::grid2ScreenLocation(grid)), MMap::grid2Index(grid));
        }
    }
}

TEST(MMapTest, ScreenConversionsWithoutABoardOffset) {
    const Vec2 p(120.f, -310.f);
    EXPECT_EQ(MMap::screen2Location(p), p);
    EXPECT_EQ(MMap::Location2Screen(p), p);
    EXPECT_EQ(MMap::sL2MapSL({60.f, -30.f}), MMap::grid2Location({0, 0}));
    // Unlike location2Grid, this conversion does not turn an outside column into (-1, -1): the row
    // stays readable.
    EXPECT_EQ(MMap::screenLocation2Grid2({-60, -25}), Vec2(-1, 0));
    EXPECT_EQ(MMap::index2ScreenLocation(11), MMap::grid2Location({0, 1}));
}

TEST(MMapTest, OddRowsAreTheUnshiftedOnes) {
    EXPECT_EQ(MMap::isNotBubbleOffsetForY(0), 0);
    EXPECT_EQ(MMap::isNotBubbleOffsetForY(3), 1);
}

TEST(BubbleNodeTest, HoldsATruncatedGridPoint) {
    BubbleNode* node = BubbleNode::create(Vec2(3.7f, 5.2f));
    EXPECT_EQ(node->getPoint(), Vec2(3, 5));
    EXPECT_EQ(BubbleNode::create(2, 9)->getPoint(), Vec2(2, 9));
    engine::AutoreleasePool::getInstance()->clear();
}

}  // namespace
