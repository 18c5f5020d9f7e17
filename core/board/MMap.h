#pragma once
// Hex grid geometry of the board: converts between grid points (column, row;
// row 0 on top), grid indexes (row * 11 + column), positions in the bubble
// layer and screen positions. Odd rows hold 11 cells, even rows 10 cells
// shifted right by half a cell. Static operations only; the one run-time
// input is the board's vertical offset from MBubbleMng.
#include <array>
#include <vector>

#include "engine/base/Types.h"

// The six neighbour offsets, walked with at(0) .. at(Count - 1).
class MMapDirection {
public:
    static constexpr int Count = 6;
    static constexpr engine::Vec2 TopLeft{0.f, -1.f};
    static constexpr engine::Vec2 TopRight{1.f, -1.f};
    static constexpr engine::Vec2 Left{-1.f, 0.f};
    static constexpr engine::Vec2 Right{1.f, 0.f};
    static constexpr engine::Vec2 BottomLeft{0.f, 1.f};
    static constexpr engine::Vec2 BottomRight{1.f, 1.f};

    // (0, 0) for any i outside 0..5.
    static engine::Vec2 at(int i);
};

class MMap {
public:
    // Columns of an odd row, and rows.
    static constexpr engine::Vec2 MapSize{11.f, 1000.f};
    static constexpr engine::Size TileSize{58.f, 58.f};
    // Row pitch in points: rows overlap.
    static constexpr float adjustHeight = 50.f;
    // Grid origin in the bubble layer; y is -adjustHeight * MapSize.y.
    static constexpr engine::Vec2 BaseLocation{0.9f, -50000.f};
    static constexpr float GAME_BUBBLE_RADIUS = 29.f;
    // The half-cell shift of the even rows: the integer part of half a tile.
    static constexpr float kEvenRowShift = 29.f;
    // One tile: the rock booster's reach from its flight line.
    static constexpr float GAME_IPHONEX_LAYOUT = 58.f;

    // The row and, given its row, the column of a bubble-layer location, not
    // bounded (location2Grid bounds them): for callers that ask many points of
    // a few heights.
    static int locationRow(float y) {
        return static_cast<int>(MapSize.y - static_cast<int>((y - BaseLocation.y) / adjustHeight) - 1);
    }
    static int locationColumn(float x, int row) {
        const float shift = (row & 1) ? 0.f : kEvenRowShift;
        return static_cast<int>((x - BaseLocation.x - shift) / TileSize.width);
    }
    // -1 outside the row's columns; the row itself is not bounded.
    static int grid2Index(engine::Vec2 grid);
    static engine::Vec2 index2Grid(int index);
    static bool isValidGrid(const engine::Vec2& grid);
    // No bounds test: callers check the result.
    static engine::Vec2 gridWithDirection(engine::Vec2 grid, engine::Vec2 dir);
    // -1 when the neighbour lies off the board.
    static int indexWithDirection(int index, engine::Vec2 dir);
    // The offset that leads from one grid point to an adjacent one.
    static engine::Vec2 getDirection(engine::Vec2 from, engine::Vec2 to);
    // The 12 grid points at distance 2, unbounded.
    static std::vector<engine::Vec2> getDirection2(engine::Vec2 grid);
    // The same points kept in place.
    static std::array<engine::Vec2, 12> getDirection2Cells(engine::Vec2 grid);

    static engine::Vec2 grid2RawLocation(engine::Vec2 grid);
    static engine::Vec2 grid2LocationNoAdjust(engine::Vec2 grid);
    // Cell centre in the bubble layer.
    static engine::Vec2 grid2Location(engine::Vec2 grid);
    // (-1, -1) off the board.
    static engine::Vec2 location2Grid(engine::Vec2 pos);

    static engine::Vec2 screen2Location(engine::Vec2 pos);
    static engine::Vec2 Location2Screen(engine::Vec2 pos);
    static engine::Vec2 screenLocation2Grid(engine::Vec2 pos);
    // As screenLocation2Grid without the bounds test: never (-1, -1).
    static engine::Vec2 screenLocation2Grid2(engine::Vec2 pos);
    static engine::Vec2 grid2ScreenLocation(engine::Vec2 grid);
    static engine::Vec2 index2ScreenLocation(int index);
    static int screenLocation2Index(engine::Vec2 pos);
    // Snaps a screen position to its cell's centre.
    static engine::Vec2 sL2MapSL(engine::Vec2 pos);

    // True (1) for the odd, unshifted rows.
    static int isNotBubbleOffsetForY(int row) { return row & 1; }
};
