/*
 * Finds a walk over free hex cells, using occupancy flags copied from the board at construction,
 * so later board changes do not reach an existing search object. findPath has limitRows size the
 * per-cell arrays, then keeps closing the cheapest open node and lets forEachSurround offer its
 * free neighbours, making a node for a new cell or rerouting a known one. Nodes live in _nodes and
 * point back at their parents; getPath follows those links from the end and adds the locations in
 * walking order.
 */
#include "core/board/AstarHex.h"

#include <algorithm>
#include <cstdlib>

#include "core/board/MMap.h"
#include "engine/actions/ActionCatmullRom.h"

namespace {
constexpr int kColumns = 11;
// The last row of the grid.
constexpr int kLastGridRow = static_cast<int>(MMap::MapSize.y) - 1;

struct Step {
    int dx, dy;
};
// MMapDirection::at(0..5) in integers.
const Step kSteps[MMapDirection::Count] = {
    {static_cast<int>(MMapDirection::at(0).x), static_cast<int>(MMapDirection::at(0).y)},
    {static_cast<int>(MMapDirection::at(1).x), static_cast<int>(MMapDirection::at(1).y)},
    {static_cast<int>(MMapDirection::at(2).x), static_cast<int>(MMapDirection::at(2).y)},
    {static_cast<int>(MMapDirection::at(3).x), static_cast<int>(MMapDirection::at(3).y)},
    {static_cast<int>(MMapDirection::at(4).x), static_cast<int>(MMapDirection::at(4).y)},
    {static_cast<int>(MMapDirection::at(5).x), static_cast<int>(MMapDirection::at(5).y)},
};

// Neighbour (x, y) of a cell in direction i, as MMap::gridWithDirection gives it.
inline void neighbour(int x, int y, int i, int& nx, int& ny) {
    nx = x + kSteps[i].dx;
    ny = y + kSteps[i].dy;
    // A step within a row keeps the table's column; a step into an even row lands one column
    // lower. With dx 1 from column 3, entering row 5 gives column 4 and entering row 4 gives
    // column 3.
    if (kSteps[i].dy != 0) nx -= (ny + 1) % 2;
}
}  // namespace

AstarHex::AstarHex() : AstarHex(MBubbleMng::getInstance()->getBubbleMap()) {}

AstarHex::AstarHex(const BubbleMap& map) {
    // Walks down from the highest index, relying on the map's order, so the first entry holding a
    // bubble gives the last occupied row: index 47 gives row 4. Without one the row stays -1 and
    // the array is empty.
    for (auto it = map.rbegin(); it != map.rend(); ++it) {
        if (it->second && it->first >= 0) {
            _lastOccupiedRow = it->first / kColumns;
            break;
        }
    }
    _occupied.assign(static_cast<size_t>(_lastOccupiedRow + 1) * kColumns, 0);
    for (const auto& entry : map)
        if (entry.second) setOccupied(entry.first);
}

// An index past the grid counts as the last row, which bounds the array's size; setOccupied then
// drops the index itself.
AstarHex::AstarHex(const std::vector<int>& occupiedIndexes) {
    for (int index : occupiedIndexes)
        if (index >= 0)
            _lastOccupiedRow = std::max(_lastOccupiedRow, std::min(index / kColumns, kLastGridRow));
    _occupied.assign(static_cast<size_t>(_lastOccupiedRow + 1) * kColumns, 0);
    for (int index : occupiedIndexes) setOccupied(index);
}

void AstarHex::setOccupied(int index) {
    if (index >= 0 && static_cast<size_t>(index) < _occupied.size())
        _occupied[static_cast<size_t>(index)] = 1;
}

void AstarHex::limitRows(int startRow, int endRow) {
    // With bubbles down to row 4, a start in row 2 and an end in row 7, the band ends at max(5, 2,
    // 7) = 7, cut to the grid's last row.
    _maxRow = std::min(std::max({_lastOccupiedRow + 1, startRow, endRow}), kLastGridRow);
    const size_t cells = static_cast<size_t>(_maxRow + 1) * kColumns;
    // Added rows start free and rows already marked keep their flags. The two arrays below are
    // wiped instead, so no node or closed mark of an earlier search survives.
    if (_occupied.size() < cells) _occupied.resize(cells, 0);
    _nodeOfCell.assign(cells, nullptr);
    _closed.assign(cells, 0);
}

template <class Fn>
bool AstarHex::forEachSurround(int x, int y, Fn&& fn) const {
    for (int i = 0; i < MMapDirection::Count; ++i) {
        int nx, ny;
        neighbour(x, y, i, nx, ny);
        // isCanReach has to be asked first: it rejects cells outside the band, whose slot must not
        // be used to index _closed.
        if (!isCanReach(nx, ny) || _closed[static_cast<size_t>(cellSlot(nx, ny))]) continue;
        if (fn(nx, ny)) return true;
    }
    return false;
}

std::vector<AstarHexNode> AstarHex::getSurroundPoints(const AstarHexNode& cell) const {
    std::vector<AstarHexNode> out;
    // Until limitRows has run, _maxRow is -1 and _closed has no cells to look up.
    if (_maxRow < 0) return out;
    forEachSurround(cell.x, cell.y, [&](int x, int y) {
        out.emplace_back(x, y);
        return false;
    });
    return out;
}

std::vector<AstarHex::OpenEntry>::const_iterator AstarHex::leastOpen() const {
    auto least = _openList.begin();
    for (auto it = _openList.begin(); it != _openList.end(); ++it)
        if (it->F < least->F) least = it;
    return least;
}

AstarHexNode* AstarHex::isInList(const std::vector<AstarHexNode*>& list, const AstarHexNode& cell) {
    for (AstarHexNode* node : list)
        if (node && node->x == cell.x && node->y == cell.y) return node;
    return nullptr;
}

AstarHexNode* AstarHex::getLeastFpoint() const {
    return _openList.empty() ? nullptr : leastOpen()->node;
}

// The cost comes from node.parent, so the parent must be set before the call: a parent with G 20
// gives 30.
int AstarHex::calcG(const AstarHexNode* current, const AstarHexNode& node) {
    (void)current;
    return node.parent ? node.parent->G + kStepCost : kStepCost;
}

// Crossing c columns is taken to cover c / 2 rows either way at no extra cost; rows beyond that
// band are added. From (2, 5) to (6, 1), c is 4 and the band is rows 3 to 7, giving 4 + 2 = 6. One
// step in G weighs as much as ten cells here.
int AstarHex::calcH(const AstarHexNode& a, const AstarHexNode& b) {
    const int c = std::abs(b.x - a.x);
    const int h = c / 2;
    const int lo = a.y - h;
    const int hi = a.y + h;
    if (c % 2 == 0) {
        if (b.y < lo) return c + (lo - b.y);
        if (b.y <= hi) return c;
        return b.y <= h ? 0 : c + (b.y - hi);
    }
    // Odd column distance: the row band sits half a row lower from an even
    // column, half a row higher from an odd one.
    const double shift = std::abs(a.x) % 2 == 0 ? 0.5 : -0.5;
    // From (2, 5) to (5, 8), c is 3 and the band is 4.5 to 6.5, so the result is 3 + 1.5,
    // truncated to 4.
    const double lo2 = lo + shift;
    const double hi2 = hi + shift;
    const double y = b.y;
    if (y >= lo2 && y <= hi2) return c;
    if (y < lo2) return static_cast<int>(c + std::abs(y - lo - shift));
    return static_cast<int>(c + std::abs(y - hi - shift));
}

AstarHexNode* AstarHex::findPath(const AstarHexNode& start, const AstarHexNode& end) {
    _openList.clear();
    _closeList.clear();
    _nodes.clear();
    limitRows(start.y, end.y);
    // Only the range of the start is checked, so a walk may begin on an occupied cell; the end
    // must be free.
    if (start.x < 0 || start.x > 10 || start.y < 0 || start.y > _maxRow) return nullptr;
    if (!isCanReach(end)) return nullptr;

    // Parents, the open list and _nodeOfCell hold pointers into _nodes, so it must not reallocate.
    // _nodeOfCell allows one node per cell, which keeps the count within this reserve.
    _nodes.reserve(_nodeOfCell.size());
    _nodes.emplace_back(start.x, start.y);
    AstarHexNode* first = &_nodes.back();
    _openList.push_back({0, first});
    _nodeOfCell[static_cast<size_t>(cellSlot(first->x, first->y))] = first;

    while (!_openList.empty()) {
        const auto least = leastOpen();
        AstarHexNode* current = least->node;
        // Erasing in place keeps the other entries in the order they were opened, which leastOpen
        // uses to settle ties.
        _openList.erase(least);
        _closeList.push_back(current);
        _closed[static_cast<size_t>(cellSlot(current->x, current->y))] = 1;

        AstarHexNode* found = nullptr;
        forEachSurround(current->x, current->y, [&](int x, int y) {
            AstarHexNode*& slot = _nodeOfCell[static_cast<size_t>(cellSlot(x, y))];
            AstarHexNode* b = slot;
            if (b) {
                const int candidate = current->G + kStepCost;
                if (candidate < b->G) {
                    b->parent = current;
                    b->G = candidate;
                    b->F = calcF(*b);
                    // The entry carries its own copy of F, and leastOpen compares that copy; left
                    // stale, the cheaper route would not move the node forward.
                    for (OpenEntry& entry : _openList)
                        if (entry.node == b) entry.F = b->F;
                }
            } else {
                _nodes.emplace_back(x, y);
                b = &_nodes.back();
                b->parent = current;
                b->G = calcG(current, *b);
                b->H = calcH(*b, end);
                b->F = calcF(*b);
                _openList.push_back({b->F, b});
                slot = b;
            }
            // The search ends as soon as the end is met as a neighbour, without waiting for it to
            // become the cheapest open node.
            if (x == end.x && y == end.y) {
                found = b;
                return true;
            }
            return false;
        });
        if (found) return found;
    }
    return nullptr;
}

void AstarHex::getPath(const AstarHexNode& start, const AstarHexNode& end, engine::PointArray& points) {
    // findPath closes the start before looking around, so it would never meet an end on the same
    // cell and would search the whole reachable area for nothing.
    if (start.x != end.x || start.y != end.y) {
        std::vector<engine::Vec2> cells;
        for (const AstarHexNode* node = findPath(start, end); node; node = node->parent)
            cells.emplace_back(static_cast<float>(node->x), static_cast<float>(node->y));
        for (auto it = cells.rbegin(); it != cells.rend(); ++it)
            points.addControlPoint(MMap::grid2Location(*it));
    }
    // The path is copied into points by now; clearing _nodes invalidates any node pointer findPath
    // gave out.
    _openList.clear();
    _closeList.clear();
    _nodes.clear();
}
