// MBubbleMng: neighbour, chain, ring and empty-cell queries.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <type_traits>
#include <utility>

#include "components/Bubbles/Attach/MAttachRegistry.h"
#include "core/board/BubbleKindRegistry.h"
#include "core/board/MBubbleMng.h"
#include "core/board/MMap.h"

namespace {
bool containsCell(const std::vector<engine::Vec2>& cells, const engine::Vec2& cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

// Depth first from cell in neighbour order, with an explicit stack: a tall
// board can hold thousands of reachable cells. take(n) answers whether the
// walk goes on through neighbour n (and records it).
template <class Take>
void walkEmptyCells(const engine::Vec2& cell, Take take) {
    std::vector<std::pair<engine::Vec2, int>> stack{{cell, 0}};
    while (!stack.empty()) {
        auto& [at, next] = stack.back();
        if (next >= MMapDirection::Count) {
            stack.pop_back();
            continue;
        }
        const engine::Vec2 n = MMap::gridWithDirection(at, MMapDirection::at(next++));
        if (take(n)) stack.emplace_back(n, 0);
    }
}
}  // namespace

// ---- neighbours ----------------------------------------------------------------------------

namespace {
// The six directions in MMapDirection order, per row parity: a vertical step
// shifts the column left when it lands on an even row (from an odd one).
constexpr int kDy[6] = {-1, -1, 0, 0, 1, 1};
constexpr int kDx[2][6] = {{0, 1, -1, 1, 0, 1}, {-1, 0, -1, 1, -1, 0}};
// Whether the neighbour's row is odd (only odd rows have an eleventh column).
constexpr bool kOddRow[2][6] = {{true, true, false, false, true, true},
                                {false, false, true, true, false, false}};

// The cell in direction i of the cell at index (index >= 0), or -1 where the
// board has none.
int neighbourCell(int index, int i) {
    const int row = index / 11, column = index % 11;
    const int parity = row & 1;
    if (row == 0 && kDy[i] < 0) return -1;
    const int x = column + kDx[parity][i];
    if (x < 0 || x > 10 || (x == 10 && !kOddRow[parity][i])) return -1;
    return index + kDy[i] * 11 + (x - column);
}

using NeighbourCells = std::array<int, MMapDirection::Count>;

constexpr int kTableCells = 11 * 512;
std::vector<NeighbourCells> s_neighbourTable;

// neighbourCells past the table's end: grows the table to hold index (cells
// past any board's size are worked out each time). Kept out of line so the
// table read stays small enough to sit in the walks.
[[gnu::noinline]] NeighbourCells neighbourCellsPastTable(int index) {
    NeighbourCells cells;
    if (index >= kTableCells) {
        for (int i = 0; i < MMapDirection::Count; ++i) cells[i] = neighbourCell(index, i);
        return cells;
    }
    size_t i = s_neighbourTable.size();
    s_neighbourTable.resize(
        std::min<size_t>(kTableCells, std::max<size_t>(static_cast<size_t>(index) + 1, 2 * i)));
    for (; i < s_neighbourTable.size(); ++i)
        for (int d = 0; d < MMapDirection::Count; ++d)
            s_neighbourTable[i][d] = neighbourCell(static_cast<int>(i), d);
    return s_neighbourTable[static_cast<size_t>(index)];
}

// neighbourCell of the six directions, from a table filled as far as asked.
inline NeighbourCells neighbourCells(int index) {
    if (static_cast<size_t>(index) < s_neighbourTable.size())
        return s_neighbourTable[static_cast<size_t>(index)];
    return neighbourCellsPastTable(index);
}

// The neighbours of b that relatedOf takes, in board order, each as often as
// it is met (a big bubble through each of its cells), with the map key each was
// found under. Without kCovers the board is known to hold no covered cell.
template <bool kCovers = true, class Visit>
void visitRelated(const MBubbleMng& board, const MBubble* b, bool excludeMonitored, Visit&& visit) {
    const int index = b->getIndex();
    if (index < 0) return;
    const BubbleMap& map = board.getBubbleMap();
    const auto read = map.reader();
    const NeighbourCells cells = neighbourCells(index);
    for (const int at : cells) {
        if (at < 0) continue;
        MBubble* n = read(at);
        if (!n) continue;
        if (kCovers && n->hasKindTrait(BubbleKindTrait_CoverCell)) {
            n = board.getHeadBubbleWithGrid(MMap::index2Grid(at));
            if (!n) continue;
        }
        if (n->isSelected()) continue;
        if (!(n->isValid() || (!excludeMonitored && n->isMonitor()))) continue;
        visit(n, at);
    }
}
}  // namespace

int MBubbleMng::relatedOf(const MBubble* b, bool excludeMonitored, MBubble* out[6]) const {
    int count = 0;
    visitRelated(*this, b, excludeMonitored, [&](MBubble* n, int) {
        bool seen = false;
        for (int k = 0; k < count; ++k) seen |= out[k] == n;
        if (!seen) out[count++] = n;
    });
    return count;
}

// The anchor walk marks each bubble as it reaches it, so a neighbour met twice
// is passed by the second time, as relatedOf's list would hold it once.
namespace {
// The top row's keys lie below 11 (a cell's key is row * 11 + column).
constexpr int kTopRowKeys = 11;

// Whether the anchor walk takes b when it meets it from a marked neighbour.
bool anchorsThrough(const MBubble* b, bool includeMonitored) {
    return (b->isValid() && b->isWaitExplode() == 0) ||
           (includeMonitored && b->isMonitor() && !b->isExplode());
}
}  // namespace

void MBubbleMng::markAnchored(bool includeMonitored, const MBubble* stopAt, bool* reached) {
    // A walk that may stop early marks only part of the board: neither replayed nor kept.
    const bool whole = !reached;
    const bool same = whole && _anchorMemo.matches(includeMonitored);
    const bool replay = same || (whole && anchorMarksStand(includeMonitored));
    // Whether the board holds covered cells, seen by the clear's pass of a real walk.
    bool covered = false;
    if (replay && !s_checkAnchorReplays) {
        clearSelected();
        if (same ? _anchorMemo.replay(includeMonitored, &_bubbleMap)
                 : _anchorMemo.replayAfterWrites(_bubbleMap))
            return;
        covered =
            _bubbleMap.anyObject([](const MBubble* b) { return b->hasKindTrait(BubbleKindTrait_CoverCell); });
    } else {
        covered = clearSelectedSeeingCovers();
    }
    std::vector<MBubble*>& work = _anchorWork;
    std::vector<int>& found = _anchorFound;
    work.clear();
    found.clear();
    const auto mark = [&](MBubble* b, int key) {
        if (stopAt && b == stopAt && reached) *reached = true;
        b->setSelected(true);
        work.push_back(b);
        found.push_back(key);
    };
    for (int c = 0; c < static_cast<int>(MMap::MapSize.x); ++c) {
        const engine::Vec2 cell(static_cast<float>(c), 0.f);
        if (MBubble* b = getBubbleWithGrid(cell, true)) mark(b, MMap::grid2Index(cell));
    }
    const auto spreadFrom = [&](size_t from, auto covers) {
        for (size_t i = from; i < work.size(); ++i) {
            if (reached && *reached) return;
            visitRelated<decltype(covers)::value>(*this, work[i], !includeMonitored, [&](MBubble* n, int at) {
                if (!n->isSelected() && anchorsThrough(n, includeMonitored)) mark(n, at);
            });
        }
    };
    const auto spread = [&](size_t from) {
        if (covered)
            spreadFrom(from, std::true_type());
        else
            spreadFrom(from, std::false_type());
    };
    spread(0);
    const size_t skyStart = work.size();
    // The webs and covered cells are noted for judging later writes.
    std::vector<int>& webs = _anchorWebs;
    webs.clear();
    _bubbleMap.forEachEntry([&](int key, MBubble* b) {
        const bool web = b->hasAttachTrait(AttachTrait_Web);
        if (web) webs.push_back(key);
        if (web ? b->isSkyBubble() : b->hasKindTrait(BubbleKindTrait_HangsFromSky)) mark(b, key);
    });
    spread(skyStart);
    if (replay) {
        ++s_anchorReplays;
        if (!_anchorMemo.sameMarks(work, &_bubbleMap)) ++s_anchorReplayFaults;
    }
    if (whole) _anchorMemo.keepWalk(includeMonitored, work, found, webs, covered);
    work.clear();
}

bool MBubbleMng::anchorMarksStand(bool includeMonitored) const {
    const AnchorWalkMemo& memo = _anchorMemo;
    if (!memo.keptFor(includeMonitored) || !memo.cellsReadable()) return false;
    const AnchorWalkMemo::Key& kept = memo.key();
    // Of the attachments the walk reads only whether a bubble has a web.
    if (!CustomMap<int, MAttach>::writesSince(kept.attachMaps,
                                              [](int type) { return !(MAttachRegistry::traitsOf(type) & AttachTrait_Web); }))
        return false;
    constexpr size_t kLog = AnchorWrites::kLog;
    int cells[kLog];
    std::uintptr_t fields[kLog];
    size_t cellCount = 0, fieldCount = 0;
    if (!BubbleMap::writesSince(kept.bubbleMaps, [&](int key) {
            cells[cellCount++] = key;
            return cellCount <= kLog;
        }))
        return false;
    // A write that names no bubble's field (a covered cell's head, a big bubble's cells) ends it.
    if (!AnchorWrites::since(kept.fields, [&](std::uintptr_t field) {
            fields[fieldCount++] = field;
            return field != 0;
        }))
        return false;
    const std::vector<int>& webs = memo.webs();
    // A bubble written since, or in a cell written since, keeps the marks when
    // the walk did not find a mark under its key and would not take it now: not
    // in the top row, not anchoring its neighbours, neither a sky bubble, a web
    // nor a covered cell, and no web beside it (a web hangs by its neighbours).
    const auto keeps = [&](int key, MBubble* b) {
        if (memo.foundAt(key) || key < kTopRowKeys) return false;
        for (const int web : webs) {
            if (web == key) return false;
            for (const int at : neighbourCells(web))
                if (at == key) return false;
        }
        if (!b) return true;
        return !anchorsThrough(b, includeMonitored) && !b->hasAttachTrait(AttachTrait_Web) &&
               !b->hasKindTrait(BubbleKindTrait_HangsFromSky) && !b->hasKindTrait(BubbleKindTrait_CoverCell);
    };
    for (size_t i = 0; i < cellCount; ++i)
        if (!keeps(cells[i], _bubbleMap.at(cells[i]))) return false;
    // A written bubble no longer on the board is out of the walk's reach.
    bool stand = true;
    if (fieldCount > 0) {
        _bubbleMap.forEachEntry([&](int key, MBubble* b) {
            if (!stand) return;
            for (size_t i = 0; i < fieldCount; ++i) {
                if (!b->holdsAnchorField(fields[i])) continue;
                stand = keeps(key, b);
                return;
            }
        });
    }
    return stand;
}

namespace {
// The live bubbles of the six cells around cell in board order (a covered cell
// gives its big bubble, maybe more than once) until visit answers false.
template <class Visit>
void visitAround(const MBubbleMng& board, const engine::Vec2& cell, bool excludeMonitored, Visit&& visit) {
    for (int i = 0; i < MMapDirection::Count; ++i) {
        const engine::Vec2 n = MMap::gridWithDirection(cell, MMapDirection::at(i));
        MBubble* b = board.getBubbleWithGrid(n, !excludeMonitored) ? board.getHeadBubbleWithGrid(n) : nullptr;
        if (!b) continue;
        const bool live = (b->isValid() && b->isWaitExplode() == 0) ||
                          (!excludeMonitored && b->isMonitor() && !b->isExplode());
        if (live && !visit(b)) return;
    }
}
}  // namespace

BubbleArray MBubbleMng::getAroundBubble(const engine::Vec2& cell, bool excludeMonitored) {
    BubbleArray out(6);
    visitAround(*this, cell, excludeMonitored, [&out](MBubble* b) {
        if (!out.contains(b)) out.pushBack(b);
        return true;
    });
    return out;
}

bool MBubbleMng::hasAroundBubble(const engine::Vec2& cell, bool excludeMonitored) const {
    bool any = false;
    visitAround(*this, cell, excludeMonitored, [&any](MBubble*) {
        any = true;
        return false;
    });
    return any;
}

BubbleArray MBubbleMng::getRelatedWithBubble(const engine::Vec2& cell, bool excludeMonitored) {
    BubbleArray out(6);
    for (int i = 0; i < MMapDirection::Count; ++i) {
        const engine::Vec2 n = MMap::gridWithDirection(cell, MMapDirection::at(i));
        MBubble* b = getBubbleWithGrid(n, !excludeMonitored) ? getHeadBubbleWithGrid(n) : nullptr;
        if (!b || b->isSelected()) continue;
        const bool live = (b->isValid() && b->isWaitExplode() == 0) || (!excludeMonitored && b->isMonitor());
        if (live && !out.contains(b)) out.pushBack(b);
    }
    return out;
}

// ---- groups -----------------------------------------------------------------------------------

namespace {
// The breadth-first growth shared by the chain walks: from the cell's valid,
// unmarked bubble (marked, node tag 1) through the awake neighbours that join;
// round-explode bubbles join without passing the chain on. onJoin sees each
// joiner with the bubble it was reached from.
template <class Joins, class OnJoin>
BubbleArray growChain(MBubbleMng* board, const engine::Vec2& cell, Joins joins, OnJoin onJoin) {
    BubbleArray chain(10);
    MBubble* start = board->getBubbleWithGrid(cell, true);
    if (start && start->isValid() && !start->isSelected()) {
        start->setSelected(true);
        start->setTag(1);
        chain.pushBack(start);
        onJoin(start, nullptr);
    }
    MBubble* related[6];
    for (size_t i = 0; i < chain.size(); ++i) {
        MBubble* b = chain[i];
        if (MBubble::isRoundExplodeBubble(b)) continue;
        const int count = board->relatedOf(b, true, related);
        for (int r = 0; r < count; ++r) {
            MBubble* n = related[r];
            if (n->isSleep() || n->isSelected() || !joins(n)) continue;
            n->setSelected(true);
            chain.pushBack(n);
            onJoin(n, b);
        }
    }
    return chain;
}
}  // namespace

BubbleArray MBubbleMng::getChainedBubbles(const engine::Vec2& cell, int colour) {
    clearSelected();
    return growChain(
        this, cell,
        [colour](MBubble* n) {
            return !n->hasKindTrait(BubbleKindTrait_OutOfColourSearch) && MBubble::isAttachChained(n, colour);
        },
        [](MBubble*, MBubble*) {});
}

BubbleArray MBubbleMng::getChainedBubblesNull(const engine::Vec2& cell, BubType kind, int colour) {
    clearSelected();
    BubbleArray out(10);
    for (MBubble* n : getRelatedWithBubble(cell, true)) {
        if (n->getBubType() != kind) continue;
        out.pushBack(n);
        out.pushBack(getChainedBubbles(n->gridLocation(), colour));
    }
    return out;
}

void MBubbleMng::getChainedBubblesByTag(BubbleArray& frontier, BubbleArray& all, int tag, BubType,
                                        int colour) {
    // Each ring after the first joins `all`, which holds it: plain lists carry the rings.
    std::vector<MBubble*> ring, next;
    MBubble* related[6];
    const auto grow = [&](MBubble* b) {
        if (!MBubble::passesChainOn(b)) return;
        const int count = relatedOf(b, true, related);
        for (int r = 0; r < count; ++r) {
            MBubble* n = related[r];
            if (n->isSelected() || !MBubble::joinsChainOf(n, colour)) continue;
            n->setSelected(true);
            next.push_back(n);
            all.pushBack(n);
            n->setExplodeTag(tag);
        }
    };
    for (MBubble* b : frontier) grow(b);
    frontier.clear();
    for (;;) {
        ++tag;
        if (next.empty()) return;
        ring.swap(next);
        next.clear();
        for (MBubble* b : ring) grow(b);
    }
}

BubbleArray MBubbleMng::getChainedBubbles2(const engine::Vec2& cell, int colour) {
    return growChain(
        this, cell, [colour](MBubble* n) { return MBubble::isAttachChained(n, colour); },
        [](MBubble*, MBubble*) {});
}

std::vector<MBubble*> MBubbleMng::getBubblesChained(const engine::Vec2& cell, int) {
    return growChain(
               this, cell, [](MBubble*) { return true; }, [](MBubble*, MBubble*) {})
        .data();
}

float MBubbleMng::getChainedSameColor(const engine::Vec2& cell, BubType, int colour) {
    clearSelected();
    float count = 0.f;
    growChain(
        this, cell, [colour](MBubble* n) { return MBubble::isAttachChained(n, colour); },
        [&count](MBubble* joined, MBubble* from) {
            const MBubble* weigher = from ? from : joined;
            count += weigher->hasKindTrait(BubbleKindTrait_HalfInColourCount) ? 0.5f : 1.f;
        });
    return count;
}

// ---- rings ---------------------------------------------------------------------------------------

namespace {
// A whole cell near enough to the board for int steps to give what the float
// steps give.
bool isWholeCell(const engine::Vec2& cell) {
    constexpr float kNear = 1 << 20;
    return cell.x == static_cast<float>(static_cast<int>(cell.x)) &&
           cell.y == static_cast<float>(static_cast<int>(cell.y)) && std::abs(cell.x) < kNear &&
           std::abs(cell.y) < kNear;
}

// MMap::gridWithDirection in whole cells.
void stepCell(int& x, int& y, const engine::Vec2& dir) {
    const int dy = static_cast<int>(dir.y);
    x += static_cast<int>(dir.x);
    y += dy;
    if (dy != 0) x -= (y + 1) % 2;
}

// MMap::grid2Index in whole cells.
int wholeCellIndex(int x, int y) {
    if (x < 0 || ((y & 1) == 0 && x >= 10) || x >= 11) return -1;
    return y * 11 + x;
}
}  // namespace

void MBubbleMng::getAroundBubblesSpecific(const engine::Vec2& cell, int radius,
                                          std::vector<MBubble*>& out) const {
    if (radius < 1) return;
    static const engine::Vec2 kWalk[6] = {MMapDirection::BottomRight, MMapDirection::BottomLeft,
                                          MMapDirection::Left,        MMapDirection::TopLeft,
                                          MMapDirection::TopRight,    MMapDirection::Right};
    if (isWholeCell(cell) && radius < (1 << 16)) {
        int x = static_cast<int>(cell.x), y = static_cast<int>(cell.y);
        for (int i = 0; i < radius; ++i) stepCell(x, y, MMapDirection::TopRight);
        for (const engine::Vec2& dir : kWalk) {
            for (int i = 0; i < radius; ++i) {
                stepCell(x, y, dir);
                const int index = wholeCellIndex(x, y);
                if (MBubble* b = index >= 0 ? _bubbleMap.at(index) : nullptr) out.push_back(b);
            }
        }
        return;
    }
    engine::Vec2 at = cell;
    for (int i = 0; i < radius; ++i) at = MMap::gridWithDirection(at, MMapDirection::TopRight);
    for (const engine::Vec2& dir : kWalk) {
        for (int i = 0; i < radius; ++i) {
            at = MMap::gridWithDirection(at, dir);
            if (MBubble* b = getBubbleWithGrid(at, true)) out.push_back(b);
        }
    }
}

void MBubbleMng::getAroundBubbles(const engine::Vec2& cell, int n,
                                  std::vector<std::vector<MBubble*>>& out) const {
    for (int i = 1; i <= n; ++i) {
        out.emplace_back();
        getAroundBubblesSpecific(cell, i, out.back());
    }
}

void MBubbleMng::getAroundBubbles(const engine::Vec2& cell, int n, std::vector<MBubble*>& out) const {
    if (n >= 1) getAroundBubblesSpecific(cell, 1, out);
}

// ---- empty cells ---------------------------------------------------------------------------------------

bool MBubbleMng::checkRelatedWithGridNull(const engine::Vec2& cell, std::vector<engine::Vec2>& found) {
    if (!MBubble::isViewScreenInByGrid(cell)) return false;
    if (cell.y <= 0.f || !MMap::isValidGrid(cell)) return false;
    if (containsCell(found, cell)) return false;
    if (MBubble* b = getBubbleWithGrid(cell, true); b && b->isWaitExplode() == 0) return false;
    if (!hasAroundBubble(cell, false)) return false;
    found.push_back(cell);
    return true;
}

engine::Vec2 MBubbleMng::getRelatedWithGridNull(const engine::Vec2& cell, std::vector<engine::Vec2>& found) {
    walkEmptyCells(cell, [&](const engine::Vec2& n) { return checkRelatedWithGridNull(n, found); });
    return engine::Vec2();
}

bool MBubbleMng::checkRelatedWithGridNull(const engine::Vec2& cell, std::vector<engine::Vec2>& found,
                                          float maxRow) const {
    if (cell.y > maxRow || !MMap::isValidGrid(cell)) return false;
    if (containsCell(found, cell)) return false;
    if (getBubbleWithGrid(cell, true)) return false;
    found.push_back(cell);
    return true;
}

void MBubbleMng::getRelatedWithGridNull(const engine::Vec2& cell, std::vector<engine::Vec2>& found,
                                        float maxRow) const {
    walkEmptyCells(cell, [&](const engine::Vec2& n) { return checkRelatedWithGridNull(n, found, maxRow); });
}

engine::Vec2 MBubbleMng::getLowestPosInMap(const engine::Vec2& from, bool) const {
    engine::Vec2 answer(-1.f, 1000.f);
    int last = -1;
    for (auto it = _bubbleMap.rbegin(); it != _bubbleMap.rend(); ++it) {
        if (it->second) {
            last = it->first;
            break;
        }
    }
    const float lastRow = last >= 0 ? MMap::index2Grid(last).y : -1.f;
    const float maxRow = std::max(lastRow + 1.f, static_cast<float>(static_cast<int>(from.y)));
    if (!MMap::isValidGrid(engine::Vec2(MMap::MapSize.x - 2.f, maxRow))) return answer;
    std::vector<engine::Vec2> found;
    getRelatedWithGridNull(from, found, maxRow);
    bool haveAnswer = false;
    for (const engine::Vec2& cell : found) {
        if (!haveAnswer || cell.y < answer.y) {
            answer = cell;
            haveAnswer = true;
        }
    }
    return answer;
}

bool MBubbleMng::isGhostCell(const engine::Vec2&) const {
    return false;
}

engine::Vec2 MBubbleMng::dropAttachBubble(BubType kind) {
    MBubble* bottom = nullptr;
    for (auto it = _bubbleMap.rbegin(); it != _bubbleMap.rend(); ++it) {
        MBubble* b = it->second;
        if (b && b->isWaitExplode() == 0 && !b->isExplode()) {
            bottom = b;
            break;
        }
    }
    if (!bottom) return engine::Vec2();
    std::vector<engine::Vec2> found;
    found.reserve(8);
    getRelatedWithGridNull(bottom->gridLocation(), found);
    if (found.empty()) return engine::Vec2();
    found.erase(std::remove_if(found.begin(), found.end(),
                               [&](const engine::Vec2& cell) {
                                   return MMap::grid2ScreenLocation(cell).y < _bottomLine ||
                                          isGhostCell(cell) || cell.y <= 1.f;
                               }),
                found.end());
    if (found.empty()) return engine::Vec2(-1.f, -1.f);
    engine::Vec2 pick = found[static_cast<size_t>(rand()) % found.size()];
    if (BubbleKindRegistry::has(kind, BubbleKindTrait_OnePerRow)) {
        std::vector<engine::Vec2> byRow = found;
        std::stable_sort(byRow.begin(), byRow.end(),
                         [](const engine::Vec2& a, const engine::Vec2& b) { return a.y < b.y; });
        for (const engine::Vec2& cell : byRow) {
            bool rowHasOne = false;
            for (int column = 0; column <= static_cast<int>(MMap::MapSize.x) && !rowHasOne; ++column) {
                if (column == static_cast<int>(cell.x)) continue;
                const MBubble* b = getBubbleWithGrid(engine::Vec2(static_cast<float>(column), cell.y), true);
                if (b && b->getBubType() == kind) rowHasOne = true;
            }
            if (!rowHasOne) {
                pick = cell;
                break;
            }
        }
    }
    return pick;
}
