// Hex path search on drawn boards: the path's cells from start to end.
#include "BoardFixture.h"
#include "core/board/AstarHex.h"
#include "engine/actions/ActionCatmullRom.h"

namespace boardtest {
namespace {

class AstarHexTest : public BoardFixture {
protected:
    // The path's cells as "(column,row)" joined by spaces.
    static std::string pathOf(engine::Vec2 from, engine::Vec2 to) {
        // An empty path leaves this array empty, so pathOf returns an empty text, which the cases
        // use for "no path".
        engine::PointArray* points = engine::PointArray::create();
        AstarHex search;
        search.getPath(AstarHexNode(from), AstarHexNode(to), *points);
        std::string text;
        for (const engine::Vec2& p : points->getControlPoints()) {
            const engine::Vec2 g = MMap::location2Grid(p);
            // Turning a point into a cell would hide a small offset, so the cell is turned back
            // into its centre and compared with the point.
            EXPECT_EQ(p, MMap::grid2Location(g)) << "points are cell centres";
            text += (text.empty() ? "(" : " (") + std::to_string(static_cast<int>(g.x)) + "," +
                    std::to_string(static_cast<int>(g.y)) + ")";
        }
        return text;
    }
};

// Row 0 of every drawn board is the level's fixed top row: occupied.
TEST_F(AstarHexTest, PathsOnDrawnBoards) {
    // Even rows are drawn half a cell to the right and have 10 cells, odd rows have 11. A cell in
    // an even row therefore touches the same column and the next one in the row above: (4,4) leads
    // up to (4,3) and (5,3).
    const std::string open0 = " . . . . . . . . . .";
    const std::string open1 = ". . . . . . . . . . .";
    struct Case {
        const char* what;
        std::vector<std::string> board;
        engine::Vec2 from, to;
        const char* expected;
    };
    const Case cases[] = {
        {"start equal to end: nothing", {open0, open1}, {3, 1}, {3, 1}, ""},
        {"a free neighbour: start and end", {open0, open1}, {3, 1}, {4, 1}, "(3,1) (4,1)"},
        {"straight up an open board", {open0, open1, open0, open1}, {3, 3}, {3, 1}, "(3,3) (3,2) (3,1)"},
        {"equal totals: the node added first (top left) is expanded first",
         {open0, open1, open0, open1, open0},
         {4, 4},
         {4, 2},
         "(4,4) (4,3) (4,2)"},
        {"the same with the top-left cell taken",
         {open0, open1, open0, ". . . . B . . . . . .", open0},
         {4, 4},
         {4, 2},
         "(4,4) (5,3) (4,2)"},
        {"an end closed in by bubbles: nothing, and the search ends",
         {open0, ". . . . B B . . . . .", " . . . B . B . . . .", ". . . . B B . . . . ."},
         {0, 3},
         {4, 2},
         ""},
        {"an end off the grid: nothing", {open0, open1, open0}, {3, 1}, {10, 2}, ""},
        {"an occupied end: nothing", {open0, open1}, {3, 1}, {0, 0}, ""},
        {"around a wall through the row below the lowest bubble",
         {open0, ". . . B . . . . . . .", " . . . B . . . . . .", ". . . B . . . . . . .",
          " . . B B . . . . . .", ". . B B . . . . . . ."},
         {1, 1},
         {5, 1},
         "(1,1) (1,2) (1,3) (1,4) (1,5) (1,6) (2,6) (3,6) (4,5) (4,4) (5,3) (5,2) (5,1)"},
        {"column 10 is entered on the odd rows only",
         {open0, ". B B B B B B B B B .", " B B B B B B B B B .", ". B B B B B B B B B .",
          " B B B B B B B B B ."},
         {10, 3},
         {10, 1},
         "(10,3) (9,2) (10,1)"},
        {"a ghost standing on a bubble leaves its cell",
         {open0, open1, " . . . . . B . . . ."},
         {5, 2},
         {5, 1},
         "(5,2) (5,1)"},
    };
    for (const Case& c : cases) {
        // Every case draws its own board, so no bubbles carry over from the case before.
        loadBoard(c.board);
        EXPECT_EQ(pathOf(c.from, c.to), c.expected) << c.what;
    }
}

// The estimate, in cells, from each side of the column parity.
TEST(AstarHexLists, MembershipAnswersTheFirstNodeOnTheCell) {
    AstarHexNode a(3, 4), b(3, 4), c(5, 1);
    a.G = 1;
    b.G = 2;
    // The null entry must be skipped, and two nodes share a cell so that the order in the list
    // decides between them.
    const std::vector<AstarHexNode*> list = {&c, nullptr, &a, &b};
    // The node asked for is a new object with its own G, so the match goes by cell, and the
    // pointer returned is the one in the list.
    EXPECT_EQ(AstarHex::isInList(list, AstarHexNode(3, 4)), &a) << "the first on the cell";
    EXPECT_EQ(AstarHex::isInList(list, AstarHexNode(5, 1)), &c);
    // The coordinates of a and b swapped, which a comparison that mixed up column and row would
    // accept.
    EXPECT_EQ(AstarHex::isInList(list, AstarHexNode(4, 3)), nullptr) << "no node on the cell";
    EXPECT_EQ(AstarHex::isInList({}, AstarHexNode(3, 4)), nullptr);
}

// The estimate is the column distance plus the rows by which the target lies outside a band. The
// band reaches half the column distance up and down, since each sideways step also shifts half a
// row.
TEST(AstarHexEstimate, CountsCellsByColumnParity) {
    struct Case {
        const char* what;
        AstarHexNode a, b;
        int expected;
    };
    // From (2,5) to column 6 the distance is 4 and the band covers rows 3 to 7: row 4 costs 4,
    // while rows 1 and 9 lie 2 outside and cost 6. From the even column 4 at row 4, one column
    // over, the band is rows 4 to 5, so row 2 costs 1 + 2 = 3. From the odd column 5 at row 3 it
    // is rows 2 to 3, so row 6 costs 1 + 3 = 4.
    const Case cases[] = {
        {"same cell", {4, 4}, {4, 4}, 0},
        {"same column, two rows up", {4, 4}, {4, 2}, 2},
        {"even column distance, inside the row band", {2, 5}, {6, 4}, 4},
        {"even column distance, above the band", {2, 5}, {6, 1}, 6},
        {"even column distance, below the band", {2, 5}, {6, 9}, 6},
        {"odd distance from an even column: band half a row lower", {4, 4}, {5, 5}, 1},
        {"odd distance from an even column, above", {4, 4}, {5, 2}, 3},
        {"odd distance from an odd column: band half a row higher", {5, 3}, {4, 2}, 1},
        {"odd distance from an odd column, below", {5, 3}, {4, 6}, 4},
    };
    // calcH works from the two nodes alone, so these cases need no board and no fixture.
    for (const Case& c : cases) EXPECT_EQ(AstarHex::calcH(c.a, c.b), c.expected) << c.what;
}

}  // namespace
}  // namespace boardtest
