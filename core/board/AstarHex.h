#pragma once
// A* search for a path of free cells on the hex board, one search object per
// walk (the ghost asks it for its path). Steps cost 10, the estimate counts
// cells; a cell is free when the board holds no bubble at its index. Rows run
// from 0 to the lower of the board's last occupied row + 1 and the two end
// cells, so a closed-off end ends the search instead of walking down forever.
#include <vector>

#include "core/board/MBubbleMng.h"
#include "engine/base/Types.h"

namespace engine {
class PointArray;
}

// One visited cell; parents lead back to the start.
struct AstarHexNode {
    AstarHexNode() = default;
    AstarHexNode(int column, int row) : x(column), y(row) {}
    explicit AstarHexNode(const engine::Vec2& cell)
        : x(static_cast<int>(cell.x)), y(static_cast<int>(cell.y)) {}

    int x = 0;
    int y = 0;
    int F = 0;
    int G = 0;
    int H = 0;
    AstarHexNode* parent = nullptr;
};

class AstarHex {
public:
    // Over the board manager's bubble map.
    AstarHex();
    explicit AstarHex(const BubbleMap& map);
    // Over the grid indexes of the occupied cells, in any order.
    explicit AstarHex(const std::vector<int>& occupiedIndexes);

    AstarHex(const AstarHex&) = delete;
    AstarHex& operator=(const AstarHex&) = delete;

    // Appends the board locations of the path's cells, start and end included;
    // nothing when start equals end or no path exists. Call once per object.
    void getPath(const AstarHexNode& start, const AstarHexNode& end, engine::PointArray& points);
    // The end node of the path (owned by the search), or none.
    AstarHexNode* findPath(const AstarHexNode& start, const AstarHexNode& end);

    // Free, reachable cells around cell not yet closed, in the board's direction order.
    std::vector<AstarHexNode> getSurroundPoints(const AstarHexNode& cell) const;
    // Columns 0..10 (10 on odd rows only), rows in the searched band, and free.
    bool isCanReach(int x, int y) const {
        if (x < 0 || x > 10 || (x == 10 && (y & 1) == 0) || y < 0 || y > _maxRow) return false;
        return !_occupied[static_cast<size_t>(cellSlot(x, y))];
    }
    bool isCanReach(const AstarHexNode& cell) const { return isCanReach(cell.x, cell.y); }
    // The first node of list on cell's cell, or none.
    static AstarHexNode* isInList(const std::vector<AstarHexNode*>& list, const AstarHexNode& cell);
    // The open node with the smallest F, the earliest on ties; none when the list is empty.
    AstarHexNode* getLeastFpoint() const;

    static int calcG(const AstarHexNode* current, const AstarHexNode& node);
    static int calcF(const AstarHexNode& node) { return node.G + node.H; }
    // Estimate in cells from a to the end b.
    static int calcH(const AstarHexNode& a, const AstarHexNode& b);

    static constexpr int kStepCost = 10;

private:
    void setOccupied(int index);
    // Sizes the band for a search between rows start and end.
    void limitRows(int startRow, int endRow);
    // An open node with its F beside it, so the scan for the least stays in one array.
    struct OpenEntry {
        int F;
        AstarHexNode* node;
    };
    // The first open entry with the smallest F; the list must not be empty.
    std::vector<OpenEntry>::const_iterator leastOpen() const;
    static int cellSlot(int x, int y) { return y * 11 + x; }
    // Visits the free, reachable, unclosed neighbours of (x, y) in direction
    // order until fn answers true; answers whether it did.
    template <class Fn>
    bool forEachSurround(int x, int y, Fn&& fn) const;

    std::vector<OpenEntry> _openList;
    std::vector<AstarHexNode*> _closeList;
    // Room for one node per cell of the band, so node pointers stay put.
    std::vector<AstarHexNode> _nodes;
    // Per cell of the band: occupied, and the node made on it (or none).
    std::vector<unsigned char> _occupied;
    std::vector<AstarHexNode*> _nodeOfCell;
    std::vector<unsigned char> _closed;
    int _lastOccupiedRow = -1;
    int _maxRow = -1;
};
