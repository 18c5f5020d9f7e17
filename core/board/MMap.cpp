/*
 * Turns positions into cells and back by plain arithmetic, with the row's parity deciding each
 * half-cell correction. A position loses the board's scroll offset first, then yields its row, and
 * only then its column, because the shift depends on the row. The way back adds the same shift and
 * offset.
 */
#include "core/board/MMap.h"

#include "core/board/MBubbleMng.h"

using engine::Vec2;

Vec2 MMapDirection::at(int i) {
    switch (i) {
        case 0:
            return TopLeft;
        case 1:
            return TopRight;
        case 2:
            return Left;
        case 3:
            return Right;
        case 4:
            return BottomLeft;
        case 5:
            return BottomRight;
        default:
            return Vec2();
    }
}

namespace {
Vec2 locationToGridUnbounded(Vec2 pos) {
    const int row = MMap::locationRow(pos.y);
    return Vec2(static_cast<float>(MMap::locationColumn(pos.x, row)), static_cast<float>(row));
}
}  // namespace

// (3, 2) gives 25, while (10, 2) gives -1 because even rows end at column 9. A negative row gives
// a negative index that need not be -1: (3, -1) gives -8.
int MMap::grid2Index(Vec2 grid) {
    const int row = static_cast<int>(grid.y);
    if (grid.x < 0.f) return -1;
    if ((row & 1) == 0 && grid.x >= 10.f) return -1;
    if (grid.x >= 11.f) return -1;
    return static_cast<int>(grid.y * 11.f + grid.x);
}

// -1 becomes (-1, 0), which isValidGrid refuses and grid2Index turns back into -1.
Vec2 MMap::index2Grid(int index) {
    // Integer division truncates as the conversion of index / 11.0 would.
    return Vec2(static_cast<float>(index % 11), static_cast<float>(index / 11));
}

bool MMap::isValidGrid(const Vec2& grid) {
    if (grid.y < 0.f || grid.x < 0.f || grid.x >= 11.f) return false;
    return (static_cast<int>(grid.y) & 1) != 0 || grid.x < 10.f;
}

Vec2 MMap::gridWithDirection(Vec2 grid, Vec2 dir) {
    Vec2 result = grid + dir;
    // The diagonal offsets fit a step into an odd row; landing in an even row takes one column
    // off. TopLeft leads from (3, 2) to (3, 1), but from (3, 1) to (2, 0).
    if (dir.y != 0.f) result.x -= static_cast<float>((static_cast<int>(result.y) + 1) % 2);
    return result;
}

int MMap::indexWithDirection(int index, Vec2 dir) {
    const Vec2 g = gridWithDirection(index2Grid(index), dir);
    // The row is tested here because grid2Index does not bound it. Column 10 of an even row passes
    // and becomes -1 in the call below.
    if (g.x < 0.f || g.x > 10.f || g.y < 0.f) return -1;
    return grid2Index(g);
}

Vec2 MMap::getDirection(Vec2 from, Vec2 to) {
    // Undoes the column correction of gridWithDirection: from (3, 1) to (2, 0), x goes back to 3
    // and the answer is (0, -1), TopLeft.
    if (static_cast<int>(from.y) & 1) to.x += static_cast<float>(static_cast<int>(to.y + 1.f) % 2);
    return to - from;
}

std::vector<Vec2> MMap::getDirection2(Vec2 grid) {
    const std::array<Vec2, 12> cells = getDirection2Cells(grid);
    return std::vector<Vec2>(cells.begin(), cells.end());
}

std::array<Vec2, 12> MMap::getDirection2Cells(Vec2 grid) {
    const float x = grid.x, y = grid.y;
    // Only the rows next to the cell need this, since rows two away share its parity. In row y -
    // 1, (3, 1) gets columns 1 and 4, and (3, 2) gets 2 and 5.
    const float b = (static_cast<int>(y) & 1) ? 0.f : 1.f;
    return {Vec2(x - 1, y - 2),     Vec2(x, y - 2),     Vec2(x + 1, y - 2), Vec2(x - 2 + b, y - 1),
            Vec2(x + 1 + b, y - 1), Vec2(x - 2, y),     Vec2(x + 2, y),     Vec2(x - 2 + b, y + 1),
            Vec2(x + 1 + b, y + 1), Vec2(x - 1, y + 2), Vec2(x, y + 2),     Vec2(x + 1, y + 2)};
}

Vec2 MMap::grid2RawLocation(Vec2 grid) {
    const double x = (static_cast<double>(grid.x) + 0.5) * TileSize.width;
    // Rows count down from the top while y grows upwards: row 0 gives 49975, which BaseLocation
    // brings to -25.
    const double y = (static_cast<double>(MapSize.y) - grid.y - 0.5) * adjustHeight;
    return Vec2(static_cast<float>(x), static_cast<float>(y));
}

Vec2 MMap::grid2LocationNoAdjust(Vec2 grid) {
    return grid2RawLocation(grid) + BaseLocation;
}

Vec2 MMap::grid2Location(Vec2 grid) {
    const Vec2 raw = grid2RawLocation(grid);
    const float shift = (static_cast<int>(grid.y) & 1) ? 0.f : kEvenRowShift;
    return Vec2((shift + BaseLocation.x) + raw.x, raw.y + BaseLocation.y);
}

Vec2 MMap::location2Grid(Vec2 pos) {
    const Vec2 g = locationToGridUnbounded(pos);
    // The bound is the wider row's, so column 10 of an even row can come back; grid2Index refuses
    // it.
    if (g.x < 0.f || g.y < 0.f || g.x >= MapSize.x || g.y >= MapSize.y) return Vec2(-1.f, -1.f);
    return g;
}

Vec2 MMap::screen2Location(Vec2 pos) {
    return Vec2(pos.x, pos.y - MBubbleMng::getInstance()->getCurrentOffset());
}

Vec2 MMap::Location2Screen(Vec2 pos) {
    return Vec2(pos.x, pos.y + MBubbleMng::getInstance()->getCurrentOffset());
}

Vec2 MMap::screenLocation2Grid(Vec2 pos) {
    return location2Grid(screen2Location(pos));
}

Vec2 MMap::screenLocation2Grid2(Vec2 pos) {
    return locationToGridUnbounded(screen2Location(pos));
}

Vec2 MMap::grid2ScreenLocation(Vec2 grid) {
    return Location2Screen(grid2Location(grid));
}

Vec2 MMap::index2ScreenLocation(int index) {
    return grid2ScreenLocation(index2Grid(index));
}

int MMap::screenLocation2Index(Vec2 pos) {
    return grid2Index(screenLocation2Grid(pos));
}

// Off the board, (-1, -1) is converted like a cell and gives x -28.1, so the result does not show
// the miss.
Vec2 MMap::sL2MapSL(Vec2 pos) {
    return grid2ScreenLocation(screenLocation2Grid(pos));
}
