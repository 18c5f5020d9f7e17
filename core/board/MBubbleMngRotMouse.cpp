// Rotating-mouse rings of the board manager: every group of touching mice
// that may turn moves the bubbles of the ring around it one cell clockwise.
#include <cmath>
#include <cstdio>
#include <deque>
#include <map>
#include <set>

#include "CoreFunc.h"
#include "Sound.h"
#include "TQSceneMng.h"
#include "components/Bubbles/MBuddyBubble.h"
#include "components/Bubbles/MRotMouseBubble.h"
#include "components/Bubbles/RotateAround.h"
#include "components/GameUI/MGameLayer.h"
#include "components/GameUI/MNorGameScene.h"
#include "core/board/GhostNode.h"
#include "core/board/MBubbleMng.h"
#include "core/board/MMap.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"

namespace {

// A turn has two stages: the lift, then the move. Moves, falls and the thawing of frozen mice wait
// until start + kLiftSeconds, and startupChain answers start + 1/3 + 0.3 s, so a change here
// shifts whatever is timed after the mice.
constexpr float kLiftSeconds = 1.f / 3.f;
constexpr float kMoveSeconds = 0.3f;

// Clockwise on screen.
const engine::Vec2 kClockwise[6] = {MMapDirection::TopRight,    MMapDirection::Right,
                                    MMapDirection::BottomRight, MMapDirection::BottomLeft,
                                    MMapDirection::Left,        MMapDirection::TopLeft};

// One int per cell, column first: (4,12) gives 4012. Keys stay distinct only while the row is
// between 0 and 999. In a sorted map the smallest key is the topmost cell of the leftmost column,
// and the grouping and the start of the ring walk rely on that.
int cellKey(const engine::Vec2& cell) {
    return static_cast<int>(cell.x) * 1000 + static_cast<int>(cell.y);
}

// Null when the scene, its layer or the ghost is missing, so callers must test the result.
GhostNode* boardGhost() {
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    MGameLayer* layer = scene ? scene->getMGameLayer() : nullptr;
    return layer ? layer->getGhostNode() : nullptr;
}

// The cell after cur on the walk around a group, counter-clockwise; false
// when every neighbour but the way in is a mouse.
bool nextRingCell(const engine::Vec2& cur, const std::set<int>& mice, engine::Vec2& next) {
    auto isMouse = [&](int d) {
        return mice.count(cellKey(MMap::gridWithDirection(cur, kClockwise[d]))) != 0;
    };
    // The lowest clockwise index that holds a mouse. Turning clockwise from it to the first free
    // neighbour keeps the group on the same side at each step.
    int first = -1;
    for (int d = 0; d < 6 && first < 0; ++d)
        if (isMouse(d)) first = d;
    // With no mouse touching cur, the first test below already succeeds and next becomes the top
    // right neighbour.
    if (first < 0) {
        for (int d = 0; d < 5; ++d) {
            if (!isMouse(d)) {
                next = MMap::gridWithDirection(cur, kClockwise[d]);
                return true;
            }
        }
        return false;
    }
    // Example: if only the BottomRight neighbour (2) is a mouse, step 1 gives BottomLeft (3), so a
    // walk that starts above a mouse goes down its left side. The modulo lets a run of mice over
    // indices 5 and 0 end at 1.
    for (int step = 1; step <= 5; ++step) {
        const int d = (first + step) % 6;
        if (!isMouse(d)) {
            next = MMap::gridWithDirection(cur, kClockwise[d]);
            return true;
        }
    }
    // Reached only when all six neighbours are mice.
    return false;
}

// The arc or slide of one ring bubble from its source cell into its target.
void moveRingBubble(MBubble* b, const engine::Vec2& after, const engine::Vec2& source,
                    const engine::Vec2& target, const std::set<int>& mice) {
    const engine::Vec2 a = MMap::grid2Location(after), from = MMap::grid2Location(source),
                       to = MMap::grid2Location(target);
    // u points from the source to the cell after it and v from the target to the source. When they
    // lie on one line the ring runs straight here and the bubble slides.
    const engine::Vec2 u = (a - from).getNormalized(), v = (from - to).getNormalized();
    bool pivoted = false;
    engine::Vec2 pivot;
    // Neighbour directions on a hexagonal grid differ by multiples of 60 degrees, so a bend gives
    // about 0.5 and a straight run about 1; 0.97 only absorbs rounding.
    if (std::fabs(u.dot(v)) < 0.97f) {
        for (int i = 0; i < 6 && !pivoted; ++i) {
            const engine::Vec2 viaSource = MMap::gridWithDirection(source, MMapDirection::at(i));
            for (int j = 0; j < 6 && !pivoted; ++j) {
                // The pivot must touch both source and target and hold a mouse. If there is none,
                // the bubble falls back to a straight slide.
                if (viaSource == MMap::gridWithDirection(target, MMapDirection::at(j)) &&
                    mice.count(cellKey(viaSource))) {
                    pivot = viaSource;
                    pivoted = true;
                }
            }
        }
    }
    // Stops whatever still runs on the bubble, so that no older action competes with this one for
    // its position.
    b->stopAllActions();
    engine::FiniteTimeAction* move = pivoted ? static_cast<engine::FiniteTimeAction*>(RotateAround::create(
                                                   kMoveSeconds, MMap::grid2Location(pivot), b, 60.f))
                                             : engine::MoveTo::create(kMoveSeconds, to);
    engine::WeakRef<MBubble> held(b);
    // The closing call puts the bubble exactly on the target, whatever rounding the arc left. It
    // goes through the weak reference because the bubble may be gone by then.
    b->runAction(engine::Sequence::create(move, engine::CallFunc::create([held, to] {
                                              if (MBubble* bubble = held.get()) bubble->setPosition(to);
                                          })));
}

}  // namespace

// Works in stages: collect the mice, group them, discard groups that are off screen or crowded,
// trace a ring for each group, decide which turn, lift the ring bubbles out and put each back one
// place further on. Without mice the answer is start; otherwise it is start plus lift and move
// time, even if no group turns.
float MBubbleMng::startupChain(float start) {
    // Mice in ascending key order, and their cells.
    std::vector<MRotMouseBubble*> mice;
    std::map<int, int> keyMap;
    _bubbleMap.forEachEntry([&](int key, MBubble* b) {
        MRotMouseBubble* mouse = b->asRotMouse();
        if (!mouse) return;
        // Maps the cell to the mouse's place in the mice vector, which the groups store instead of
        // pointers.
        keyMap[cellKey(MMap::index2Grid(key))] = static_cast<int>(mice.size());
        mice.push_back(mouse);
    });
    if (mice.empty()) return start;
    std::set<int> mouseCells;
    // Holds the mice of discarded groups too, so that no ring is led through a mouse that stays
    // put.
    for (const auto& entry : keyMap) mouseCells.insert(entry.first);

    // Groups of touching mice, breadth-first from the smallest key left.
    std::vector<std::vector<int>> groups;
    std::map<int, int> left = keyMap;
    while (!left.empty()) {
        std::vector<int> group;
        std::deque<int> queue{left.begin()->second};
        left.erase(left.begin());
        while (!queue.empty()) {
            const int m = queue.front();
            queue.pop_front();
            group.push_back(m);
            const engine::Vec2 cell = mice[static_cast<size_t>(m)]->gridLocation();
            for (int i = 0; i < 6; ++i) {
                auto it = left.find(cellKey(MMap::gridWithDirection(cell, MMapDirection::at(i))));
                if (it == left.end()) continue;
                queue.push_back(it->second);
                // Erased as soon as it is queued, so a mouse that touches several members joins
                // the group once.
                left.erase(it);
            }
        }
        groups.push_back(std::move(group));
    }

    // Every member on screen.
    for (size_t g = groups.size(); g-- > 0;) {
        for (int m : groups[g]) {
            if (!mice[static_cast<size_t>(m)]->isIphone6ScreenIn()) {
                // One member off screen discards the whole group. The outer loop runs backwards so
                // that erasing does not shift groups still to be checked, and the break is needed
                // because groups[g] is no longer the list being read.
                groups.erase(groups.begin() + static_cast<long>(g));
                break;
            }
        }
    }
    // Groups two cells from another group crowd each other: neither turns.
    std::vector<bool> crowded(groups.size(), false);
    // Groups are only marked here and removed after all pairs are compared. If A crowds B and B
    // crowds C, all three are dropped, whatever their order.
    for (size_t a = 0; a < groups.size(); ++a) {
        for (size_t b = 0; b < groups.size(); ++b) {
            if (a == b) continue;
            for (int mb : groups[b]) {
                std::vector<MBubble*> ring;
                getAroundBubblesSpecific(mice[static_cast<size_t>(mb)]->gridLocation(), 2, ring);
                for (int ma : groups[a]) {
                    if (std::find(ring.begin(), ring.end(), mice[static_cast<size_t>(ma)]) != ring.end())
                        crowded[a] = crowded[b] = true;
                }
            }
        }
    }
    std::vector<std::vector<int>> kept;
    for (size_t g = 0; g < groups.size(); ++g)
        if (!crowded[g]) kept.push_back(std::move(groups[g]));
    groups.swap(kept);

    // The ring around each group, counter-clockwise from the cell above it.
    std::vector<std::vector<engine::Vec2>> paths(groups.size());
    std::vector<bool> turns(groups.size(), false);
    for (size_t g = 0; g < groups.size(); ++g) {
        // The first member had the smallest key, so it is the top mouse of the group's leftmost
        // column, and the cell above it holds no member. For a mouse at (4,5) the ring starts at
        // (4,4).
        engine::Vec2 choice = mice[static_cast<size_t>(groups[g][0])]->gridLocation();
        for (int m : groups[g]) {
            const engine::Vec2 c = mice[static_cast<size_t>(m)]->gridLocation();
            if (c.x <= choice.x && c.y <= choice.y) choice = c;
        }
        const engine::Vec2 first(choice.x, choice.y - 1.f);
        std::vector<engine::Vec2>& path = paths[g];
        path.push_back(first);
        // A ring never holds more cells than six per member; a walk that does
        // not come back is no ring.
        const size_t limit = 6 * groups[g].size() + 6;
        engine::Vec2 cur = first, next;
        bool closed = false;
        while (path.size() <= limit && nextRingCell(cur, mouseCells, next)) {
            // The first cell is not added a second time, so path holds the ring once and can be
            // indexed modulo its size.
            if (next == first) {
                closed = true;
                break;
            }
            path.push_back(next);
            cur = next;
        }
        if (!closed) {
            engine::log("rotating mice at (%d,%d): the ring around them does not close; they do not turn",
                        static_cast<int>(choice.x), static_cast<int>(choice.y));
            // An empty path marks a group that does not turn; it is skipped below and turns[g]
            // stays false.
            path.clear();
        }
    }

    // Which groups turn.
    bool anyTurns = false;
    for (size_t g = 0; g < groups.size(); ++g) {
        if (paths[g].empty()) continue;
        const std::vector<int>& group = groups[g];
        int frozen = 0, onScreen = 0;
        for (int m : group) {
            frozen += mice[static_cast<size_t>(m)]->hasAttachTrait(AttachTrait_Freezes) ? 1 : 0;
            onScreen += mice[static_cast<size_t>(m)]->isIphone6ScreenIn() ? 1 : 0;
        }
        if (group.size() == 1) {
            // A lone mouse must be on screen and not frozen.
            turns[g] = onScreen == 1 && frozen == 0;
            if (turns[g]) mice[static_cast<size_t>(group[0])]->playRotateAnim(start);
        } else {
            const float share = static_cast<float>(group.size() - frozen) / static_cast<float>(group.size());
            // A larger group turns when at least half its mice are unfrozen: 2 frozen of 4 gives
            // 0.5 and turns, 2 of 3 gives 0.33 and does not. A group that turns also sheds the
            // freeze of its frozen members when the lift ends.
            turns[g] = onScreen > 0 && share >= 0.5f;
            if (turns[g]) {
                for (int m : group) {
                    mice[static_cast<size_t>(m)]->deleteAttachWith(AttachTrait_Freezes, start + kLiftSeconds);
                    mice[static_cast<size_t>(m)]->playRotateAnim(start);
                }
            }
        }
        anyTurns = anyTurns || turns[g];
    }
    // One sound for the whole pass, however many groups turn.
    if (anyTurns) {
        CoreFunc::delaySchedule([](float) { Sound::shared()->playSoundEffect("sg_177_1.mp3", false, 100); },
                                this, start + kLiftSeconds);
    }

    // Lift the ring bubbles out (held here while their cells are empty).
    std::vector<std::vector<MBubble*>> loads(groups.size());
    // All rings are emptied before any bubble is put back; otherwise an insert would land on a
    // cell whose own bubble has not been lifted yet.
    for (size_t g = 0; g < groups.size(); ++g) {
        if (!turns[g]) continue;
        for (const engine::Vec2& cell : paths[g]) {
            const int index = MMap::grid2Index(cell);
            MBubble* b = index >= 0 ? _bubbleMap.at(index) : nullptr;
            if (b) {
                // Keeps the bubble alive while the map does not hold it; the matching release
                // follows once it is placed or dropped.
                b->retain();
                b->setIndex(-1);
                _bubbleMap.empty(index);
            }
            // Empty cells and cells off the board push null, so that loads[g][k] stays in step
            // with paths[g][k].
            loads[g].push_back(b);
        }
    }

    GhostNode* ghost = boardGhost();
    // Read once before the loop, because setGhostGrid changes the ghost's cell and a fresh read
    // could carry it along again with the next place. Without a ghost the value is not used.
    const engine::Vec2 ghostCell = ghost ? ghost->getGhostPos() : engine::Vec2(-1.f, -1.f);
    const float bottom = _bottomLine - CoreFunc::getLayout();
    for (size_t g = 0; g < groups.size(); ++g) {
        if (!turns[g]) continue;
        const std::vector<engine::Vec2>& path = paths[g];
        const size_t n = path.size();
        for (size_t k = 0; k < n; ++k) {
            const engine::Vec2 source = path[k];
            // The path runs counter-clockwise, so one place back is one cell clockwise. With n =
            // 6, the bubble at place 0 goes to place 5 and the one at 1 goes to 0.
            const engine::Vec2 target = path[(k + n - 1) % n];
            // The cell after the source, as the ring's first six places count it:
            // later places are followed by the first.
            const engine::Vec2 after = path[k + 1 > 5 || k + 1 >= n ? 0 : k + 1];
            const int targetIndex = MMap::grid2Index(target);
            MBubble* b = loads[g][k];
            if (b) {
                // A bubble leaves when its target has no index or, in a game with a ghost, when
                // the target lies below the bottom line.
                const bool leaves = targetIndex < 0 || (ghost && targetIndex > 0 &&
                                                        MMap::grid2ScreenLocation(target).y < bottom);
                if (leaves) {
                    if (b->hasKindTrait(BubbleKindTrait_CountsAsBuddy)) subNumOfBuddyBubbles();
                    subSumOfBubbles(b);
                    b->drop(start + kLiftSeconds);
                } else {
                    // The map changes at once while the sprite waits for the lift. Logic that runs
                    // right after this method, such as the drop pass, therefore already sees the
                    // turned board.
                    _bubbleMap.insert(targetIndex, b);
                    b->setIndex(targetIndex);
                    if (b->isMonitor()) {
                        char name[16];
                        // The event is named after the index of the cell the bubble came from. The
                        // data array lives on the stack, so a listener must copy what it wants to
                        // keep.
                        std::snprintf(name, sizeof(name), "%d", MMap::grid2Index(source));
                        float data[3] = {start, target.x, target.y};
                        engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(name,
                                                                                                   data);
                    }
                    std::set<int> cells = mouseCells;
                    engine::WeakRef<MBubble> held(b);
                    // The lambda gets its own copy of the mouse cells and a weak reference,
                    // because the local set is gone when it runs and the bubble may be too.
                    CoreFunc::delayFunction(
                        [held, after, source, target, cells] {
                            if (MBubble* bubble = held.get())
                                moveRingBubble(bubble, after, source, target, cells);
                        },
                        b, start + kLiftSeconds);
                }
                b->release();
            } else if (ghost && source == ghostCell) {
                // The ghost rides along only when no bubble was lifted from its cell. Its grid
                // cell changes now and its body follows with the same timing as the bubbles.
                ghost->setGhostGrid(target);
                if (engine::Node* body = ghost->getMGhost()) {
                    body->runAction(engine::Sequence::create(
                        engine::DelayTime::create(start + kLiftSeconds),
                        engine::MoveTo::create(kMoveSeconds, MMap::grid2Location(target))));
                }
            }
        }
    }
    return start + kLiftSeconds + kMoveSeconds;
}
