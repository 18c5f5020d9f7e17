#include "LevelPlayer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

#include "MapRoad.h"
#include "TQSceneMng.h"
#include "components/Guide/GuideAimlineOpt.h"
#include "components/Guide/GuideBounceOpt.h"
#include "components/Guide/MGuideBubble.h"
#include "components/Guide/MGuideStyleA.h"
#include "components/Guide/MGuideSwitchOpt.h"
#include "common/support/CustomEvents.h"
#include "components/Bubbles/Attach/MAttachRegistry.h"
#include "components/Bubbles/Attach/MBubbleAttach.h"
#include "components/GameUI/MGameLayer.h"
#include "components/GameUI/MNorGameScene.h"
#include "components/ScreenRecord/ScreenRecordController.h"
#include "components/Shooter/MShooterLayer.h"
#include "components/Shooter/MShooterUI.h"
#include "components/Shooter/ShootModule.h"
#include "components/SkillsModule/PetsLayer.h"
#include "components/SkillsModule/Skills.h"
#include "components/SkillsModule/SkillsBarUI.h"
#include "components/SkillsModule/SkillsModule.h"
#include "components/SkillsModule/SkillsRegistry.h"
#include "core/board/GhostNode.h"
#include "core/board/MBubble.h"
#include "core/board/MBubbleMng.h"
#include "core/board/MMap.h"
#include "core/gamedata/ItemModule.h"
#include "core/gamedata/MMapData.h"
#include "core/kvGameCenterController/GameCenterController.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "engine/base/Director.h"
#include "engine/events/EventCustom.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/events/TouchInjector.h"

namespace {

MShooterLayer* shooter() {
    MNorGameScene* game = TQSceneMng::getInstance()->getGameScene();
    return game ? game->getShootLayer() : nullptr;
}

template <class Pred>
bool until(void (*frame)(), Pred done, int frames) {
    for (int i = 0; i < frames && !done(); ++i) frame();
    return done();
}

constexpr int kSecond = 60;

}  // namespace

namespace {

// The board as the player sees it: cell index to the bubble's colour and kind.
using SeenBubble = LevelPlayer::SeenBubble;
using SeenBoard = std::map<int, SeenBubble>;

SeenBubble seen(MBubble* bubble) {
    return LevelPlayer::see(bubble);
}

SeenBoard seeBoard() {
    SeenBoard board;
    for (const auto& [index, bubble] : MBubbleMng::getInstance()->getBubbleMap()) {
        if (!bubble || !bubble->getParent()) continue;
        board[index] = seen(bubble);
    }
    return board;
}

// The cell the ghost stands in (ghost levels), or -1.
int seeGhost() {
    MNorGameScene* game = TQSceneMng::getInstance()->getGameScene();
    MGameLayer* layer = game ? game->getMGameLayer() : nullptr;
    GhostNode* ghost = layer ? layer->getGhostNode() : nullptr;
    if (!ghost || !ghost->getMGhost()) return -1;
    return MMap::grid2Index(ghost->getGhostPos());
}

// The cell's neighbours in direction order (-1: off the board), from a table
// filled as far as the cells asked for.
std::array<int, MMapDirection::Count> neighboursOf(int index) {
    static std::vector<std::array<int, MMapDirection::Count>> table;
    while (table.size() <= size_t(index)) {
        const int cell = static_cast<int>(table.size());
        std::array<int, MMapDirection::Count> around{};
        for (int d = 0; d < MMapDirection::Count; ++d)
            around[size_t(d)] = MMap::indexWithDirection(cell, MMapDirection::at(d));
        table.push_back(around);
    }
    return table[size_t(index)];
}

// Whether the cell links to a neighbour that does not link back (a cell off
// the grid's columns), from a table filled as far as the cells asked for.
bool linksOneWay(int index) {
    static std::vector<unsigned char> table;
    while (table.size() <= size_t(index)) {
        const int cell = static_cast<int>(table.size());
        bool oneWay = false;
        for (const int next : neighboursOf(cell)) {
            if (next < 0) continue;
            const auto back = neighboursOf(next);
            oneWay = oneWay || std::find(back.begin(), back.end(), cell) == back.end();
        }
        table.push_back(oneWay);
    }
    return table[size_t(index)];
}

template <class Visit>
void forNeighbours(int index, Visit visit) {
    if (index < 0) {
        for (int d = 0; d < MMapDirection::Count; ++d) {
            const int next = MMap::indexWithDirection(index, MMapDirection::at(d));
            if (next >= 0) visit(next);
        }
        return;
    }
    for (const int next : neighboursOf(index))
        if (next >= 0) visit(next);
}

}  // namespace

namespace {

int rowOf(int index) {
    return index / 11;
}

// The seen board laid flat by cell index, for judging many landings of one
// shot: which cells hold a bubble, its colour and kind, and the buddies.
class FlatBoard {
public:
    // The board's keys are grid indices (not negative).
    explicit FlatBoard(const SeenBoard& board) {
        for (const auto& [index, seen] : board) add(index, seen);
        finish();
    }
    // The board's bubbles on show, by cell.
    explicit FlatBoard(const BubbleMap& map) {
        for (const auto& [index, bubble] : map)
            if (bubble && bubble->getParent()) add(index, seen(bubble));
        finish();
    }
    // Whether the map's bubbles on show are these, in the same cells (what a
    // board made from the map would hold), read in place.
    bool shows(const BubbleMap& map) const {
        size_t k = 0;
        for (const auto& [index, bubble] : map) {
            if (!bubble || !bubble->getParent() || index < 0) continue;
            if (k == _indices.size() || _indices[k] != index) return false;
            if (!(_cells[size_t(index)].bubble == seen(bubble))) return false;
            ++k;
        }
        return k == _indices.size();
    }
    bool empty() const { return _indices.empty(); }
    int first() const { return _first; }
    int last() const { return _last; }
    // The bubble in cell, or none.
    const SeenBubble* at(int index) const {
        if (index < 0 || size_t(index) >= _cells.size() || !_cells[size_t(index)].present) return nullptr;
        return &_cells[size_t(index)].bubble;
    }
    // Occupied cells, ascending.
    const std::vector<int>& indices() const { return _indices; }
    // Cells up to the last occupied one.
    size_t cellCount() const { return _cells.size(); }
    // Whether the bubble in cell hangs from the top row through bubbles, the
    // board as it is; worked out once, when first asked.
    bool hangsAsIs(int index) const {
        if (!_hungRead) findHung();
        return index >= 0 && size_t(index) < _hung.size() && _hung[size_t(index)];
    }
    // Whether every neighbour link between bubbles runs both ways, but those
    // from bubbles no link reaches (a cell off the grid's columns).
    bool linksRunBothWays() const {
        if (!_hungRead) findHung();
        return _bothWays;
    }
    // Bubbles that hang from nothing, the board as it is, ascending.
    const std::vector<int>& loose() const {
        if (!_hungRead) findHung();
        return _loose;
    }
    // Top-row bubbles no link reaches (they hang, and hold what they link to).
    const std::vector<int>& unreachedTop() const {
        if (!_hungRead) findHung();
        return _unreachedTop;
    }
    const std::vector<int>& buddies() const { return _buddies; }
    const std::vector<int>& crabs() const { return _crabs; }

private:
    // Cells come in ascending order.
    void add(int index, const SeenBubble& seen) {
        if (index < 0) return;
        // Grown by halves at least: cells come one by one, in ascending order.
        if (size_t(index) >= _cells.size())
            _cells.resize(std::max(size_t(index) + 1, _cells.size() + _cells.size() / 2));
        _cells[size_t(index)] = {true, seen};
        _indices.push_back(index);
        if (seen.type == BubType_Buddy) _buddies.push_back(index);
        if (seen.crab) _crabs.push_back(index);
    }
    void finish() {
        if (_indices.empty()) return;
        _first = _indices.front();
        _last = _indices.back();
    }
    void findHung() const {
        _hungRead = true;
        _hung.assign(_cells.size(), 0);
        std::vector<int> walk;
        const int top = empty() ? 0 : rowOf(first());
        // Whether a bubble links to cell (a link spans at most 12 cells).
        auto reached = [&](int cell) {
            for (int from = std::max(cell - 12, 0); from <= cell + 12; ++from) {
                if (from == cell || !at(from)) continue;
                const auto around = neighboursOf(from);
                if (std::find(around.begin(), around.end(), cell) != around.end()) return true;
            }
            return false;
        };
        for (const int index : _indices) {
            if (!linksOneWay(index)) continue;
            if (reached(index))
                _bothWays = false;
            else if (rowOf(index) == top)
                _unreachedTop.push_back(index);
        }
        for (const int index : _indices) {
            if (rowOf(index) != top) break;
            _hung[size_t(index)] = 1;
            walk.push_back(index);
        }
        while (!walk.empty()) {
            const int cell = walk.back();
            walk.pop_back();
            forNeighbours(cell, [&](int next) {
                if (!at(next) || _hung[size_t(next)]) return;
                _hung[size_t(next)] = 1;
                walk.push_back(next);
            });
        }
        for (const int index : _indices)
            if (!_hung[size_t(index)]) _loose.push_back(index);
    }

    struct Cell {
        bool present = false;
        SeenBubble bubble{};
    };
    std::vector<Cell> _cells;
    std::vector<int> _indices;
    std::vector<int> _buddies;
    std::vector<int> _crabs;
    int _first = 0;
    int _last = 0;
    mutable std::vector<unsigned char> _hung;  // by cell, once read
    mutable std::vector<int> _unreachedTop;
    mutable std::vector<int> _loose;
    mutable bool _bothWays = true;
    mutable bool _hungRead = false;
};

// Flags over cell indices, all clear, covering every cell up to row maxRow + 2.
struct CellFlags {
    explicit CellFlags(int maxRow) : bits(size_t(std::max(maxRow, 0) + 3) * 11, 0) {}
    bool test(int index) const { return index >= 0 && size_t(index) < bits.size() && bits[size_t(index)]; }
    void set(int index) {
        if (index >= 0 && size_t(index) < bits.size()) bits[size_t(index)] = 1;
    }
    std::vector<unsigned char> bits;
};

// The highest row (smallest) the ghost at ghost could walk to through empty
// cells once gone have left the board and cell is filled (-1: not filled).
int ghostReach(const FlatBoard& board, const CellFlags& gone, int filled, int ghost) {
    int lowest = rowOf(ghost) + 1;
    if (!board.empty()) lowest = std::max(lowest, rowOf(board.last()) + 1);
    auto empty = [&](int index) {
        if (index == filled || rowOf(index) > lowest || rowOf(index) < 1) return false;
        return !board.at(index) || gone.test(index);
    };
    CellFlags seen(lowest);
    seen.set(ghost);
    std::vector<int> open{ghost};
    int highest = rowOf(ghost);
    while (!open.empty()) {
        const int at = open.back();
        open.pop_back();
        highest = std::min(highest, rowOf(at));
        forNeighbours(at, [&](int next) {
            if (seen.test(next) || !empty(next)) return;
            seen.set(next);
            open.push_back(next);
        });
    }
    return highest;
}

// What popping group (its cells flagged in inGroup) is worth: the group, what
// falls once it is gone (flagged in gone with the group) and the buddies freed.
// Walks the whole board down from the top row.
float judgePopsFromTop(const FlatBoard& board, const CellFlags& inGroup, const std::vector<int>& group,
                       int maxRow, CellFlags& gone) {
    const int top = board.empty() ? 0 : rowOf(board.first());
    // What stays hung from the top row once the group is gone; the rest falls.
    CellFlags hung(maxRow);
    std::vector<int> walk;
    for (const int index : board.indices()) {
        if (rowOf(index) != top) break;
        if (inGroup.test(index)) continue;
        hung.set(index);
        walk.push_back(index);
    }
    while (!walk.empty()) {
        const int at = walk.back();
        walk.pop_back();
        forNeighbours(at, [&](int next) {
            if (!board.at(next) || inGroup.test(next) || hung.test(next)) return;
            hung.set(next);
            walk.push_back(next);
        });
    }
    float falling = 0.f, buddies = 0.f;
    for (const int index : board.indices()) {
        if (hung.test(index)) continue;
        gone.set(index);
        if (inGroup.test(index)) continue;
        falling += 1.f;
        if (board.at(index)->type == BubType_Buddy) buddies += 1.f;
    }
    // Buddies next to the popped group are freed too.
    for (const int popped : group)
        forNeighbours(popped, [&](int next) {
            const SeenBubble* seen = board.at(next);
            if (seen && seen->type == BubType_Buddy && hung.test(next)) buddies += 0.5f;
        });
    return 10.f + group.size() + falling * 1.5f + buddies * 25.f;
}

// The same worth as judgePopsFromTop, walking only from the group's neighbours.
float judgePops(const FlatBoard& board, const CellFlags& inGroup, const std::vector<int>& group, int maxRow,
                CellFlags& gone) {
    if (!board.linksRunBothWays()) return judgePopsFromTop(board, inGroup, group, maxRow, gone);
    const int top = board.empty() ? 0 : rowOf(board.first());
    // What a top-row bubble no link reaches holds (it stays when not popped).
    std::vector<int> held;
    for (const int source : board.unreachedTop()) {
        if (inGroup.test(source)) continue;
        forNeighbours(source, [&](int next) {
            if (board.at(next) && !inGroup.test(next)) held.push_back(next);
        });
    }
    auto holds = [&](int index) {
        return rowOf(index) == top || std::find(held.begin(), held.end(), index) != held.end();
    };
    // Taking the group away can cut loose only bubbles next to it: from each
    // (hung before) a walk goes on until it reaches the top row or a bubble
    // of an earlier walk, which got there (a walk that gets nowhere meets all
    // its bubbles); a walk that gets nowhere falls whole. Bubbles that hung
    // from nothing before fall too.
    std::vector<int> walkOf(board.cellCount(), 0);  // 0: no walk met it
    std::vector<unsigned char> walkFalls{0};        // by walk
    std::vector<int> open, walked;
    for (const int popped : group)
        forNeighbours(popped, [&](int start) {
            if (!board.at(start) || inGroup.test(start) || walkOf[size_t(start)] || !board.hangsAsIs(start))
                return;
            const int walk = static_cast<int>(walkFalls.size());
            walkFalls.push_back(0);
            walkOf[size_t(start)] = walk;
            walked.push_back(start);
            bool hung = holds(start);
            open.assign(1, start);
            while (!hung && !open.empty()) {
                const int at = open.back();
                open.pop_back();
                const size_t from = open.size();
                forNeighbours(at, [&](int next) {
                    if (hung || !board.at(next) || inGroup.test(next)) return;
                    if (const int met = walkOf[size_t(next)]) {
                        if (met != walk) hung = true;
                        return;
                    }
                    walkOf[size_t(next)] = walk;
                    walked.push_back(next);
                    if (holds(next)) hung = true;
                    open.push_back(next);
                });
                // Upward neighbours are walked first: the top is where a walk ends.
                std::reverse(open.begin() + static_cast<std::ptrdiff_t>(from), open.end());
            }
            walkFalls[size_t(walk)] = !hung;
        });
    auto hangs = [&](int index) {
        if (!board.at(index) || inGroup.test(index) || !board.hangsAsIs(index)) return false;
        return !walkFalls[size_t(walkOf[size_t(index)])];
    };
    // What falls: the loose bubbles, the walks that got nowhere, and the group
    // itself (gone, not counted). Counts of whole and half bubbles add up to
    // the same sums in any order.
    int falling = 0, halfBuddies = 0;
    auto fall = [&](int index) {
        gone.set(index);
        ++falling;
        if (board.at(index)->type == BubType_Buddy) halfBuddies += 2;
    };
    for (const int index : board.loose())
        if (!inGroup.test(index)) fall(index);
    for (const int index : walked)
        if (walkFalls[size_t(walkOf[size_t(index)])]) fall(index);
    for (const int index : group)
        if (board.at(index)) gone.set(index);
    // Buddies next to the popped group are freed too.
    for (const int popped : group)
        forNeighbours(popped, [&](int next) {
            const SeenBubble* seen = board.at(next);
            if (seen && seen->type == BubType_Buddy && hangs(next)) ++halfBuddies;
        });
    return 10.f + group.size() + static_cast<float>(falling) * 1.5f +
           static_cast<float>(halfBuddies) * 0.5f * 25.f;
}

// What the crabs among gone are worth: one popped or dropped ices no more.
float crabsGone(const FlatBoard& board, const CellFlags& gone) {
    float worth = 0.f;
    for (const int crab : board.crabs())
        if (gone.test(crab)) worth += 20.f;
    return worth;
}

float judgeOnFlatBoard(const FlatBoard& board, int cell, int colour, int ghost) {
    const int maxRow =
        std::max({board.empty() ? 0 : rowOf(board.last()), rowOf(cell), ghost >= 0 ? rowOf(ghost) : 0});
    // The chain of the shot's colour, walked by the game's rule: a bubble
    // joins it as the game says (an iced one whatever its colour), the walk
    // goes on only from those that pass it on, and only those that count make
    // up the three. A chain of three pops all it joined but those an
    // attachment keeps (the ice; a shield, which breaks instead).
    CellFlags inGroup(maxRow), linked(maxRow);
    inGroup.set(cell);
    linked.set(cell);
    std::vector<int> group{cell};
    std::vector<int> open{cell};
    size_t counted = 1;
    int touching = 0, shields = 0, buddiesJoined = 0;
    while (!open.empty()) {
        const int at = open.back();
        open.pop_back();
        forNeighbours(at, [&](int next) {
            const SeenBubble* seen = board.at(next);
            if (!seen || linked.test(next) || !(seen->joinedBy & colour)) return;
            linked.set(next);
            if (seen->passesChain) open.push_back(next);
            if (seen->countsInChain) {
                ++counted;
                if (at == cell) ++touching;
            }
            if (seen->shield) ++shields;
            if (seen->staysInChain) return;
            if (seen->type == BubType_Buddy) ++buddiesJoined;
            inGroup.set(next);
            group.push_back(next);
        });
    }
    const size_t groupSize = counted;
    const int top = board.empty() ? 0 : rowOf(board.first());
    const float row = static_cast<float>(rowOf(cell));
    // Closer to the nearest buddy is better: a way is being cut to it.
    float nearest = 0.f;
    const engine::Vec2 here = MMap::grid2Location(MMap::index2Grid(cell));
    for (const int index : board.buddies()) {
        const float d = MMap::grid2Location(MMap::index2Grid(index)).distance(here) / MMap::TileSize.width;
        if (nearest == 0.f || d < nearest) nearest = d;
    }
    float value = -(row - top) * 0.05f - nearest * 0.3f;
    CellFlags gone(maxRow);
    if (groupSize < 3) {
        // No pop: next to its colour is better than nowhere.
        value += touching * 2.f;
    } else {
        value += judgePops(board, inGroup, group, maxRow, gone) + crabsGone(board, gone) +
                 static_cast<float>(buddiesJoined) * 25.f + static_cast<float>(shields) * 2.f;
    }
    // The ghost climbs to the highest free cell it can reach: every row counts.
    if (ghost >= 0) {
        const int climbed = rowOf(ghost) - ghostReach(board, gone, groupSize < 3 ? cell : -1, ghost);
        value += climbed * 30.f;
    }
    return value;
}

// The worth of a booster strike that pops struck on board (not empty): the
// bubbles it takes and what falls once they are gone.
float strikeWorth(const FlatBoard& board, const std::vector<MBubble*>& struck) {
    const int maxRow = rowOf(board.last()) + 1;
    CellFlags inGroup(maxRow), gone(maxRow);
    std::vector<int> group;
    for (MBubble* b : struck) {
        const int index = MMap::grid2Index(b->gridLocation());
        if (index < 0 || inGroup.test(index)) continue;
        inGroup.set(index);
        group.push_back(index);
    }
    return judgePops(board, inGroup, group, maxRow, gone) + crabsGone(board, gone);
}

// The finger's place at an angle (whole degrees from vertical) of the fan.
engine::Vec2 probePoint(const engine::Vec2& from, float degrees) {
    constexpr float kPi = 3.14159265f;
    const float a = degrees * kPi / 180.f;
    return from + engine::Vec2(std::sin(a), std::cos(a)) * 300.f;
}

constexpr int kWidestProbe = 76;  // degrees either side of vertical

}  // namespace

struct LevelPlayer::Look {
    Look(const MShooterLayer* shooter, std::vector<unsigned char> inputs, FlatBoard board, int ghost)
        : shooter(shooter),
          inputs(std::move(inputs)),
          from(shooter->getShooterUI()->getShootBubbleWorldPos()),
          board(std::move(board)),
          ghost(ghost),
          paths(2 * kWidestProbe + 1),
          pathRead(paths.size(), 0) {}

    // The aim path a finger at the probe angle would show.
    const ShootModule::Path& path(MShooterLayer* layer, float degrees) {
        const size_t slot = size_t(int(degrees) + kWidestProbe);
        if (!pathRead[slot]) {
            layer->aimPathFor(probePoint(from, degrees), paths[slot]);
            pathRead[slot] = 1;
        }
        return paths[slot];
    }
    // The aim path a finger at the probe angle would show with booster on the
    // shooter, and whether a release there fires it.
    struct BoosterPath {
        ShootModule::Path path;
        bool fires = false;
    };
    const BoosterPath& boosterPath(MShooterLayer* layer, Skills& booster, float degrees) {
        const int type = booster.getRecord() ? booster.getRecord()->type : SkillType_None;
        auto it = boosterPaths.find({type, int(degrees)});
        if (it == boosterPaths.end()) {
            it = boosterPaths.emplace(std::make_pair(type, int(degrees)), BoosterPath{}).first;
            it->second.fires = layer->boosterAimFor(probePoint(from, degrees), booster, it->second.path);
        }
        return it->second;
    }
    float judge(int cell, int colour) {
        auto it = judged.find({cell, colour});
        if (it == judged.end())
            it = judged.emplace(std::make_pair(cell, colour), judgeOnFlatBoard(board, cell, colour, ghost))
                     .first;
        return it->second;
    }

    // What it was taken from: the shooter's aim inputs, the seen board, the ghost.
    const MShooterLayer* shooter;
    std::vector<unsigned char> inputs;
    engine::Vec2 from;
    FlatBoard board;
    int ghost;

    std::vector<ShootModule::Path> paths;  // by angle + kWidestProbe
    std::vector<unsigned char> pathRead;
    std::map<std::pair<int, int>, float> judged;  // by cell and colour
    std::map<std::pair<int, int>, BoosterPath> boosterPaths;  // by booster type and angle
};

LevelPlayer::Look& LevelPlayer::look(MShooterLayer* layer) const {
    layer->aimPathInputs(_inputs);
    const BubbleMap& map = MBubbleMng::getInstance()->getBubbleMap();
    const int ghost = seeGhost();
    if (!_look || _look->shooter != layer || _look->inputs != _inputs || _look->ghost != ghost ||
        !_look->board.shows(map)) {
        _look = std::make_shared<Look>(layer, _inputs, FlatBoard(map), ghost);
    }
    return *_look;
}

float LevelPlayer::judgeLanding(const std::map<int, SeenBubble>& board, int cell, int colour, int ghost) {
    return judgeOnFlatBoard(FlatBoard(board), cell, colour, ghost);
}

bool LevelPlayer::wantsSwitch(MShooterLayer* layer) const {
    // A ghost watches the aim line, so the look would show: only elsewhere.
    if (MMapData::getInstance()->getLevelMode() == LevelGameMode_Ghost) return false;
    MShooterUI* queue = layer->getShooterUI();
    if (queue->getShootBubCnt() < 2) return false;
    const int colours[2] = {queue->getShootBubbleColor(0), queue->getShootBubbleColor(1)};
    if (colours[0] == colours[1]) return false;
    Look& seen = look(layer);
    float best[2] = {-1e9f, -1e9f};
    std::vector<int> cells;  // landing cells looked at
    for (float degrees = -kWidestProbe; degrees <= kWidestProbe; degrees += 2.f) {
        const ShootModule::Path& aimed = seen.path(layer, degrees);
        if (aimed.size() < 2) continue;
        const int cell = MMap::grid2Index(MMap::screenLocation2Grid(aimed.back()));
        if (cell < 0 || seen.board.at(cell) || std::find(cells.begin(), cells.end(), cell) != cells.end())
            continue;
        cells.push_back(cell);
        for (int i = 0; i < 2; ++i) best[i] = std::max(best[i], seen.judge(cell, colours[i]));
    }
    // Only a clear gain is worth the switch.
    return best[1] > best[0] + 1.f;
}

engine::Vec2 LevelPlayer::chooseAim(MShooterLayer* layer) {
    engine::TouchInjector* touches = engine::TouchInjector::getInstance();
    const engine::Vec2 from = layer->getShooterUI()->getShootBubbleWorldPos();
    // The bubble in the shooter (slot 0) is the one that flies.
    const int colour = layer->getShooterUI()->getShootBubbleColor(0);
    Look& seen = look(layer);
    // Sweep the finger's place across the fan the shooter takes, reading the
    // aim line a finger there would show (banks off the walls included) and its
    // landing cell; only the chosen place is touched. A ghost watches the aim
    // line, turning away as it crosses its cell (a random turn from the game's
    // draws): there the finger sweeps for real, as a player's would.
    const bool sweepByTouch = MMapData::getInstance()->getLevelMode() == LevelGameMode_Ghost;
    engine::Vec2 best = from + engine::Vec2(0.f, 400.f);
    float bestValue = -1e9f;
    int ties = 0;
    bool down = false;
    // A shooter that takes no finger gets no aim and draws nothing.
    const std::mt19937 unchosen = _random;
    // The landing cell at an angle from vertical (-1: none).
    auto probe = [&](float degrees) {
        const engine::Vec2 point = probePoint(from, degrees);
        if (sweepByTouch && !down) {
            down = touches->touchBegan(1, point);
            if (!down) return -1;
        } else if (sweepByTouch) {
            touches->touchMoved(1, point);
        }
        const ShootModule::Path& path = sweepByTouch ? layer->getPathArray() : seen.path(layer, degrees);
        if (path.size() < 2) return -1;
        const int cell = MMap::grid2Index(MMap::screenLocation2Grid(path.back()));
        if (cell < 0 || seen.board.at(cell)) return -1;
        const float value = seen.judge(cell, colour);
        if (value > bestValue + 0.01f) {
            bestValue = value;
            best = point;
            ties = 1;
        } else if (value > bestValue - 0.01f && std::uniform_int_distribution<int>(0, ties++)(_random) == 0) {
            best = point;
        }
        return cell;
    };
    // Every 2 degrees, and halfway between two that land apart.
    int last = -2;
    for (float degrees = -kWidestProbe; degrees <= kWidestProbe; degrees += 2.f) {
        const int cell = probe(degrees);
        if (sweepByTouch && !down) break;
        if (last != -2 && cell != last) probe(degrees - 1.f);
        last = cell;
    }
    if (sweepByTouch ? !down : !touches->touchBegan(1, best)) {
        _random = unchosen;
        return from + engine::Vec2(0.f, 400.f);
    }
    // Settle on the choice so the release shoots it.
    for (int i = 0; i < 3; ++i) touches->touchMoved(1, best);
    _lastShotValue = bestValue;
    return best;
}

LevelPlayer::BoosterAim LevelPlayer::chooseBooster(MShooterLayer* layer, float value) const {
    BoosterAim choice;
    MNorGameScene* game = TQSceneMng::getInstance()->getGameScene();
    SkillsBarUI* bar = game && game->getMGameLayer() ? game->getMGameLayer()->getSkillsBar() : nullptr;
    if (!bar || MMapData::getInstance()->getLevelMode() == LevelGameMode_Ghost) return choice;
    // The last booster's shot still completing: the bar refuses a use, and
    // its button shows a charge about to be spent (a tap as it resets buys one).
    if (layer->getPropType() != SkillType_None) return choice;
    Look& seen = look(layer);
    const FlatBoard& board = seen.board;
    if (board.empty()) return choice;
    const engine::Vec2 from = seen.from;
    const int level = GameModelController::getInstance()->getGameLevel();
    std::vector<MBubble*> struck;
    choice.value = value;
    for (const SkillsRecord& record : SkillsRegistry::all()) {
        SkillsBtnUI* button = bar->getSkillBtn(record.type);
        const SkillsInfo* row = SkillsModule::getInstance()->getSkillsInfo(record.type);
        if (!button || !row) continue;
        // Held: the bar would put it on the shooter at a tap.
        const SkillsBarUI::TapResult tap =
            SkillsBarUI::decideTap(button->getBtnStatus(), button->getProgress(), level, row->unlockLevel,
                                   row->guideLevel, ItemModule::getInstance()->getItemCount(row->itemId));
        if (tap != SkillsBarUI::Tap_UseCharged && tap != SkillsBarUI::Tap_UseItem) continue;
        // An object never shown (autoreleased): the booster's own preview.
        Skills* preview = SkillsRegistry::create(record.type);
        if (!preview) continue;
        // Only aims the booster's own rules fire it along.
        for (float degrees = -kWidestProbe; degrees <= kWidestProbe; degrees += 4.f) {
            const Look::BoosterPath& aimed = seen.boosterPath(layer, *preview, degrees);
            if (!aimed.fires || aimed.path.size() < 2) continue;
            struck.clear();
            preview->previewStrike(aimed.path, struck);
            if (struck.empty()) continue;
            const float worth = strikeWorth(board, struck);
            if (worth > choice.value) {
                choice = BoosterAim{record.type, probePoint(from, degrees), worth};
            }
        }
    }
    return choice;
}

LevelPlayer::SeenBubble LevelPlayer::see(MBubble* bubble) {
    SeenBubble seen{bubble->getBubColor(), bubble->getBubType(), 0, MBubble::passesChainOn(bubble),
                    !MBubble::isRoundExplodeBubble(bubble), bubble->chainPopTakenByAttachments()};
    for (int bit = 1; bit <= 128; bit <<= 1)
        if (MBubble::joinsChainOf(bubble, bit)) seen.joinedBy |= bit;
    seen.shield = bubble->isAttach(AttachType_Cane);
    seen.crab = bubble->isAttach(AttachType_Crab);
    return seen;
}

int LevelPlayer::heldBooster() {
    MNorGameScene* game = TQSceneMng::getInstance()->getGameScene();
    PetsLayer* pets = game ? game->getGamePetLayer() : nullptr;
    return pets ? pets->getSkillType() : SkillType_None;
}

bool LevelPlayer::useBooster(const BoosterAim& aim, void (*frame)()) {
    MNorGameScene* game = TQSceneMng::getInstance()->getGameScene();
    SkillsBarUI* bar = game && game->getMGameLayer() ? game->getMGameLayer()->getSkillsBar() : nullptr;
    SkillsBtnUI* button = bar ? bar->getSkillBtn(static_cast<SkillType>(aim.type)) : nullptr;
    engine::Control* use = button ? button->getUseButton() : nullptr;
    MShooterLayer* layer = shooter();
    if (!use || !layer) return false;
    const engine::Size size = use->getContentSize();
    tap(use->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)), frame);
    // Taken: the holder has it (the bar refuses a use while the last booster's shot completes).
    for (int i = 0; i < kSecond && heldBooster() != aim.type; ++i) frame();
    if (heldBooster() != aim.type) return false;
    frame();
    shoot(aim.point, frame);
    frame();
    // Fired: the holder lets go of its booster as it strikes.
    return heldBooster() == SkillType_None || settleHeldBooster(layer, frame);
}

bool LevelPlayer::settleHeldBooster(MShooterLayer* layer, void (*frame)()) {
    if (heldBooster() == SkillType_None) return true;
    // Where the shooter is ready for the release.
    until(frame, [layer] { return heldBooster() == SkillType_None || layer->isShooterReady(); }, 30 * kSecond);
    if (heldBooster() == SkillType_None) return true;
    MNorGameScene* game = TQSceneMng::getInstance()->getGameScene();
    PetsLayer* pets = game ? game->getGamePetLayer() : nullptr;
    Skills* booster = pets ? pets->getSkills() : nullptr;
    // The aims that fire the booster (its own rules shorten the line and
    // refuse some), by what its strike pops, best first.
    std::vector<std::pair<float, float>> aims;  // worth, degrees
    if (booster) {
        Look& seen = look(layer);
        const FlatBoard& board = seen.board;
        std::vector<MBubble*> struck;
        for (float degrees = -kWidestProbe; degrees <= kWidestProbe; degrees += 4.f) {
            const Look::BoosterPath& aimed = seen.boosterPath(layer, *booster, degrees);
            if (!aimed.fires) continue;
            struck.clear();
            booster->previewStrike(aimed.path, struck);
            aims.emplace_back(struck.empty() || board.empty() ? 0.f : strikeWorth(board, struck), degrees);
        }
    }
    std::stable_sort(aims.begin(), aims.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    const engine::Vec2 from = layer->getShooterUI()->getShootBubbleWorldPos();
    for (const auto& aim : aims) {
        if (heldBooster() == SkillType_None) return true;
        shoot(probePoint(from, aim.second), frame);
        frame();
    }
    if (heldBooster() == SkillType_None) return true;
    // No aim fires it: back to the bar, which shows its cancel then.
    SkillsBarUI* bar = game && game->getMGameLayer() ? game->getMGameLayer()->getSkillsBar() : nullptr;
    engine::Node* cancelNode = bar ? bar->getCcbVarByName<engine::Node>("btn_cancel_node") : nullptr;
    engine::Control* cancel = bar ? bar->getCcbVarByName<engine::Control>("btn_cancel") : nullptr;
    if (cancel && cancelNode && cancelNode->isVisible()) {
        const engine::Size size = cancel->getContentSize();
        tap(cancel->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)), frame);
        for (int i = 0; i < kSecond / 2 && heldBooster() != SkillType_None; ++i) frame();
    }
    return heldBooster() == SkillType_None;
}

namespace {

// The name of the first-levels lesson standing over the game scene, if any.
const char* lessonShown() {
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    if (!scene) return nullptr;
    for (engine::Node* child : scene->getChildren()) {
        if (dynamic_cast<GuideAimlineOpt*>(child)) return "aim";
        if (dynamic_cast<GuideBounceOpt*>(child)) return "bounce";
        if (dynamic_cast<MGuideSwitchOpt*>(child)) return "switch";
        if (dynamic_cast<MGuideBubble*>(child)) return "picture";
    }
    return nullptr;
}

// The middle of a screen's button in world points, if it has one.
bool buttonMiddle(QCoreLayer* screen, const char* name, engine::Vec2& point) {
    auto* button = screen ? screen->getCcbVarByName<engine::Node>(name) : nullptr;
    if (!button) return false;
    const engine::Size size = button->getContentSize();
    point = button->convertToWorldSpace(engine::Vec2(size.width / 2.f, size.height / 2.f));
    return true;
}

// The OK button of a guide standing over the game scene, if any.
bool guideOkButton(engine::Vec2& point) {
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    if (!scene) return false;
    for (engine::Node* child : scene->getChildren())
        if (auto* guide = dynamic_cast<MGuideStyleA*>(child))
            if (buttonMiddle(guide->getTipPanel(), "btn_ok", point)) return true;
    return false;
}

// The OK button of a picture card standing over the game scene, if any.
bool pictureCardOkButton(engine::Vec2& point) {
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    if (!scene) return false;
    for (engine::Node* child : scene->getChildren())
        if (auto* card = dynamic_cast<MGuideBubble*>(child))
            if (buttonMiddle(card->getCardScreen(), "btn_ok", point)) return true;
    return false;
}

bool guideStanding() {
    engine::Vec2 ok;
    return guideOkButton(ok);
}

// A guide that came up in play takes the player's next touches, which it
// blocks outside its highlight; then the player presses its OK with a quick
// tap, down and up within the frame.
void dismissGuide() {
    engine::Vec2 ok;
    if (!guideOkButton(ok)) return;
    engine::TouchInjector* touches = engine::TouchInjector::getInstance();
    touches->touchBegan(2, ok);
    touches->touchEnded(2, ok);
}

// The middle of the switch lesson's OK button in world points; the middle of
// the screen without one.
engine::Vec2 switchLessonOkButton() {
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    if (scene)
        for (engine::Node* child : scene->getChildren())
            if (auto* lesson = dynamic_cast<MGuideSwitchOpt*>(child))
                if (QCoreLayer* screen = lesson->getLessonScreen())
                    if (auto* ok = screen->getCcbVarByName<engine::Node>("btn")) {
                        const engine::Size size = ok->getContentSize();
                        return ok->convertToWorldSpace(engine::Vec2(size.width / 2.f, size.height / 2.f));
                    }
    return engine::Vec2(320.f, 568.f);
}

}  // namespace

void LevelPlayer::tap(const engine::Vec2& point, void (*frame)()) {
    engine::TouchInjector* touches = engine::TouchInjector::getInstance();
    touches->touchBegan(2, point);
    frame();
    touches->touchEnded(2, point);
}

void LevelPlayer::shoot(const engine::Vec2& point, void (*frame)()) {
    engine::TouchInjector* touches = engine::TouchInjector::getInstance();
    // chooseAim leaves the finger down on its choice.
    if (!touches->touchMoved(1, point)) touches->touchBegan(1, point);
    frame();  // the aim line settles on the point
    touches->touchEnded(1, point);
}

namespace {

std::string describeBoard() {
    std::string text;
    for (const auto& [index, seen] : seeBoard())
        text +=
            std::to_string(index) + ":" + std::to_string(seen.colour) + ":" + std::to_string(seen.type) + " ";
    return text;
}

// Plays level with player, or with none watches the recorder replay it.
// Adds to seen (by kind) the attachment kinds riding on the board's bubbles.
void noteAttachments(std::vector<bool>& seen) {
    seen.resize(kAttachTypeLimit, false);
    for (const auto& entry : MBubbleMng::getInstance()->getBubbleMap()) {
        MBubble* b = entry.second;
        if (!b || !b->getMBubbleAttach()) continue;
        b->getMBubbleAttach()->forEachAttached([&seen](AttachType type, MAttach*) {
            if (type >= AttachType_Bat && type < kAttachTypeLimit) seen[static_cast<size_t>(type)] = true;
        });
    }
}

std::vector<std::string> attachmentNames(const std::vector<bool>& seen) {
    std::vector<std::string> names;
    for (size_t type = 0; type < seen.size(); ++type) {
        if (!seen[type]) continue;
        if (const MAttachRecord* record = MAttachRegistry::find(static_cast<int>(type)))
            names.push_back(record->name);
    }
    return names;
}

// What the runner reads of a level frame by frame, without writing to the game:
// the boosters that struck, in order, and the frames on which the level was
// first seen ended and its bonus first seen given. A play and its replay read alike.
struct LevelWatch {
    void (*frame)() = nullptr;
    SkillType held = SkillType_None;
    std::vector<std::string> boosters;
    std::function<bool()> ended;
    int frames = 0;  // stepped since play started
    int endedAt = -1;
    int bonusAt = -1;

    void look() {
        ++frames;
        if (endedAt < 0 && ended && ended()) endedAt = frames;
        if (bonusAt < 0 && GameCenterController::getInstance()->isBonusAdded()) bonusAt = frames;
        MNorGameScene* game = TQSceneMng::getInstance()->getGameScene();
        PetsLayer* pets = game ? game->getGamePetLayer() : nullptr;
        const SkillType now = pets ? pets->getSkillType() : SkillType_None;
        // The holder lets go of its booster as it strikes (a cancel leaves it ended).
        if (held != SkillType_None && now == SkillType_None && pets && !pets->isPropEnded()) {
            if (const SkillsRecord* record = SkillsRegistry::find(held)) boosters.push_back(record->name);
        }
        held = now;
    }
};

LevelWatch* g_watch = nullptr;

void watchedFrame() {
    g_watch->frame();
    g_watch->look();
}

LevelOutcome runLevel(int level, LevelPlayer* player, void (*frame)(), bool entered) {
    LevelOutcome outcome;
    GameCenterController* flow = GameCenterController::getInstance();
    GameModelController* model = GameModelController::getInstance();
    switch (entered ? MapEntry::Started : enterLevelThroughMap(level, frame)) {
        case MapEntry::Refused:
            outcome.refused = true;
            return outcome;
        case MapEntry::NotReached:
            return outcome;
        case MapEntry::Started:
            break;
    }
    // The opening sequence ends at its step 21, when play starts. A lesson or
    // guide holding it waits for a tap: the player taps the middle of the
    // screen whenever the opening has stood still for two seconds; over an
    // aiming lesson, which hands its touch on to the shooter, the top edge,
    // where the shooter takes no aim; over the switch lesson or a guide, its
    // OK button. A picture card it closes with its OK as soon as it stands.
    auto started = [flow] { return flow->getTipsStep() >= 21 && shooter(); };
    for (int waited = 0, lastStep = -1, still = 0; !started(); ++waited, ++still) {
        if (waited >= 60 * kSecond) return outcome;
        if (flow->getTipsStep() != lastStep) {
            lastStep = flow->getTipsStep();
            still = 0;
        }
        const char* lesson = lessonShown();
        if (lesson && (outcome.lessons.empty() || outcome.lessons.back() != lesson))
            outcome.lessons.emplace_back(lesson);
        engine::Vec2 cardOk;
        if (pictureCardOkButton(cardOk)) {
            // A picture card is read at a glance: its OK at once, down and up within the frame.
            engine::TouchInjector::getInstance()->touchBegan(2, cardOk);
            engine::TouchInjector::getInstance()->touchEnded(2, cardOk);
        } else if (still >= 2 * kSecond) {
            const float top = engine::Director::getInstance()->getWinSize().height;
            engine::Vec2 point(320.f, 568.f);
            if (lesson && std::strcmp(lesson, "switch") == 0) {
                point = switchLessonOkButton();
            } else if (guideOkButton(point)) {
                // a guide: its OK button
            } else if (lesson) {
                point = engine::Vec2(320.f, top - 2.f);
            }
            LevelPlayer::tap(point, frame);
            still = 0;
        }
        frame();
    }
    outcome.entered = true;
    LevelWatch watch;
    watch.frame = frame;
    g_watch = &watch;
    frame = &watchedFrame;
    std::vector<bool> attachmentsSeen;
    noteAttachments(attachmentsSeen);
    // What the level saves, taken at the save itself.
    bool saved = false;
    engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
    engine::EventListenerCustom* onSave =
        events->addCustomEventListener(CustomEvents::kGameOverSaveProgressAfter, [&](engine::EventCustom*) {
            saved = true;
            outcome.stars = model->getGameStars();
            outcome.score = model->getGameScore();
        });
    // The shots the shooter fired, each counted as it lands (moves added or
    // taken by the board leave the count alone).
    engine::EventListenerCustom* onShot =
        events->addCustomEventListener(CustomEvents::kShoot, [&](engine::EventCustom*) { ++outcome.shots; });
    // A replayed record left through the pause menu ends when its steps have played.
    auto menuExit = [player] {
        ScreenRecordController* recorder = ScreenRecordController::getInstance();
        const int end = recorder->getLevelState();
        const bool byMenu = end == LevelRecordResult_Quit || end == LevelRecordResult_Restart;
        return !player && byMenu && recorder->isPlayEnded() ? end : 0;
    };
    auto ended = [flow, model, menuExit] {
        return model->getGameResult() != GameResult_None || flow->getGameStatus() == GameStatus_Over ||
               menuExit() != 0;
    };
    watch.ended = ended;
    int buddies = 0;
    for (const auto& [index, seen] : seeBoard()) buddies += seen.type == BubType_Buddy;
    // The level's counts from the start of play (only read: the shot's own
    // counts feed the combo step, so the runner leaves them alone).
    const float eliminatedBefore = model->getLevelEliminateNum();
    const float droppedBefore = model->getLevelDropNum();
    // Bounded: a level that never ends is reported as stuck.
    for (int shot = 0; shot < 500 && !ended(); ++shot) {
        if (!player) {
            // The replay shoots; each shot gets the player's own time limit.
            const size_t played = ScreenRecordController::getInstance()->getPlayStepIndex();
            if (!until(
                    frame,
                    [&] {
                        return ended() || ScreenRecordController::getInstance()->getPlayStepIndex() != played;
                    },
                    30 * kSecond))
                break;
            noteAttachments(attachmentsSeen);
            continue;
        }
        if (!until(
                frame, [&] { return ended() || (shooter() && shooter()->isShooterReady()); }, 30 * kSecond))
            break;
        noteAttachments(attachmentsSeen);
        if (ended()) break;
        // A booster on the shooter (one given at the level's start, or one an
        // earlier release did not fire) goes first: fired or cancelled. One
        // that neither can be leaves the level stuck, as it would a player.
        if (LevelPlayer::heldBooster() != SkillType_None) {
            if (!player->settleHeldBooster(shooter(), frame)) break;
            for (int i = 0; i < kSecond / 2; ++i) frame();
            continue;
        }
        const bool guideBefore = guideStanding();
        if (player->wantsSwitch(shooter())) {
            LevelPlayer::tap(shooter()->getShooterUI()->getSwitchButtonWorldPos(), frame);
            if (guideBefore) dismissGuide();
            for (int i = 0; i < kSecond / 3; ++i) frame();  // the switch plays out
        }
        const engine::Vec2 aim = player->chooseAim(shooter());
        const LevelPlayer::BoosterAim booster = player->chooseBooster(shooter(), player->getLastShotValue());
        if (booster.type != SkillType_None) {
            // The finger leaves the shooter without a shot and goes to the bar.
            engine::TouchInjector::getInstance()->touchCancelled(1, aim);
            frame();
            // A booster the bar does not give (a tap it refuses) leaves the shot to the bubble.
            if (!player->useBooster(booster, frame) && LevelPlayer::heldBooster() == SkillType_None)
                LevelPlayer::shoot(aim, frame);
        } else {
            LevelPlayer::shoot(aim, frame);
        }
        for (int i = 0; i < kSecond / 2; ++i) frame();
        if (guideBefore) dismissGuide();
    }
    until(frame, ended, 30 * kSecond);
    outcome.finished = ended();
    outcome.menuExit = menuExit();
    // Let the end play out (a win's presentation up to its bonus, the panels)
    // before reading the result: five seconds from the frame of the end (of a
    // win, of its bonus), however late the loop above noticed it. The play
    // looks between its shots, up to half a second after the end, its replay
    // at once; a score that comes late (a two-colour bubble dying in the win's
    // drop world) falls in both reads or in neither.
    if (model->isGameWin())
        until(
            frame, [flow] { return flow->isBonusAdded(); }, 30 * kSecond);
    int endFrame = watch.frames;
    if (model->isGameWin() && watch.bonusAt >= 0)
        endFrame = watch.bonusAt;
    else if (watch.endedAt >= 0)
        endFrame = watch.endedAt;
    // The level is left five seconds after the loop noticed its end, as before
    // the read moved, so the levels after it play as they did.
    const int leaveFrame = watch.frames + 5 * kSecond;
    while (watch.frames < endFrame + 5 * kSecond) frame();
    events->removeEventListener(onSave);
    events->removeEventListener(onShot);
    outcome.won = model->isGameWin();
    outcome.finalScore = model->getGameScore();
    if (!saved) {
        outcome.stars = model->getGameStars();
        outcome.score = outcome.finalScore;
    }
    noteAttachments(attachmentsSeen);
    outcome.buddiesLeft = MBubbleMng::getInstance()->getNumOfBuddyBubbles();
    outcome.buddiesCollected = std::max(0, buddies - outcome.buddiesLeft);
    // A pop counts 1/1.3 on the board's count.
    outcome.popped = static_cast<int>(std::lround((model->getLevelEliminateNum() - eliminatedBefore) * 1.3f));
    outcome.dropped = static_cast<int>(std::lround(model->getLevelDropNum() - droppedBefore));
    outcome.boosters = watch.boosters;
    outcome.board = describeBoard();
    outcome.attachments = attachmentNames(attachmentsSeen);
    while (watch.frames < leaveFrame) frame();
    // Back to the map through the end panel's close and the cloud.
    outcome.giftBox = leaveLevelForMap(watch.frame);
    g_watch = nullptr;
    return outcome;
}

}  // namespace

LevelOutcome playLevel(int level, LevelPlayer& player, void (*frame)(), bool entered) {
    return runLevel(level, &player, frame, entered);
}

LevelOutcome replayLevel(int level, void (*frame)()) {
    return runLevel(level, nullptr, frame, false);
}
