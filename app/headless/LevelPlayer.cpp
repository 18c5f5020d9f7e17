#include "LevelPlayer.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "TQSceneMng.h"
#include "components/GameUI/MGameLayer.h"
#include "components/GameUI/MNorGameScene.h"
#include "components/Shooter/MShooterLayer.h"
#include "components/Shooter/MShooterUI.h"
#include "core/board/MBubble.h"
#include "core/board/GhostNode.h"
#include "core/board/MBubbleMng.h"
#include "core/board/MMap.h"
#include "core/kvGameCenterController/GameCenterController.h"
#include "core/kvGameCenterController/GameModelController.h"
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

SeenBoard seeBoard() {
    SeenBoard board;
    for (const auto& [index, bubble] : MBubbleMng::getInstance()->getBubbleMap()) {
        if (!bubble || !bubble->getParent()) continue;
        board[index] = {bubble->getBubColor(), bubble->getBubType()};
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

template <class Visit>
void forNeighbours(int index, Visit visit) {
    for (int d = 0; d < MMapDirection::Count; ++d) {
        const int next = MMap::indexWithDirection(index, MMapDirection::at(d));
        if (next >= 0) visit(next);
    }
}

}  // namespace

namespace {

// The highest row (smallest) the ghost at ghost could walk to through empty
// cells once gone have left the board and cell is filled (-1: not filled).
int ghostReach(const SeenBoard& board, const std::set<int>& gone, int filled, int ghost) {
    int lowest = static_cast<int>(MMap::index2Grid(ghost).y) + 1;
    if (!board.empty()) lowest = std::max(lowest, static_cast<int>(MMap::index2Grid(board.rbegin()->first).y) + 1);
    auto empty = [&](int index) {
        if (index == filled || MMap::index2Grid(index).y > lowest || MMap::index2Grid(index).y < 1) return false;
        return !board.count(index) || gone.count(index);
    };
    std::set<int> seen{ghost};
    std::vector<int> open{ghost};
    int highest = static_cast<int>(MMap::index2Grid(ghost).y);
    while (!open.empty()) {
        const int at = open.back();
        open.pop_back();
        highest = std::min(highest, static_cast<int>(MMap::index2Grid(at).y));
        forNeighbours(at, [&](int next) {
            if (seen.count(next) || !empty(next)) return;
            seen.insert(next);
            open.push_back(next);
        });
    }
    return highest;
}

}  // namespace

float LevelPlayer::judgeLanding(const std::map<int, SeenBubble>& board, int cell, int colour, int ghost) {
    // The group of the shot's colour it joins.
    std::set<int> group{cell};
    std::vector<int> open{cell};
    int touching = 0;
    while (!open.empty()) {
        const int at = open.back();
        open.pop_back();
        forNeighbours(at, [&](int next) {
            const auto it = board.find(next);
            if (it == board.end() || group.count(next)) return;
            if (it->second.colour == 0 || !(it->second.colour & colour) || it->second.type == BubType_Buddy) return;
            if (at == cell) ++touching;
            group.insert(next);
            open.push_back(next);
        });
    }
    const int top = board.empty() ? 0 : MMap::index2Grid(board.begin()->first).y;
    const float row = MMap::index2Grid(cell).y;
    // Closer to the nearest buddy is better: a way is being cut to it.
    float nearest = 0.f;
    const engine::Vec2 here = MMap::grid2Location(MMap::index2Grid(cell));
    for (const auto& [index, seen] : board) {
        if (seen.type != BubType_Buddy) continue;
        const float d = MMap::grid2Location(MMap::index2Grid(index)).distance(here) / MMap::TileSize.width;
        if (nearest == 0.f || d < nearest) nearest = d;
    }
    float value = -(row - top) * 0.05f - nearest * 0.3f;
    std::set<int> gone;
    if (group.size() < 3) {
        // No pop: next to its colour is better than nowhere.
        value += touching * 2.f;
    } else {
        // What stays hung from the top row once the group is gone; the rest falls.
        std::set<int> hung;
        std::vector<int> walk;
        for (const auto& [index, seen] : board) {
            if (static_cast<int>(MMap::index2Grid(index).y) == top && !group.count(index)) {
                hung.insert(index);
                walk.push_back(index);
            }
        }
        while (!walk.empty()) {
            const int at = walk.back();
            walk.pop_back();
            forNeighbours(at, [&](int next) {
                if (!board.count(next) || group.count(next) || hung.count(next)) return;
                hung.insert(next);
                walk.push_back(next);
            });
        }
        float falling = 0.f, buddies = 0.f;
        for (const auto& [index, seen] : board) {
            if (hung.count(index)) continue;
            gone.insert(index);
            if (group.count(index)) continue;
            falling += 1.f;
            if (seen.type == BubType_Buddy) buddies += 1.f;
        }
        // Buddies next to the popped group are freed too.
        for (const int popped : group)
            forNeighbours(popped, [&](int next) {
                const auto it = board.find(next);
                if (it != board.end() && it->second.type == BubType_Buddy && hung.count(next)) buddies += 0.5f;
            });
        value += 10.f + group.size() + falling * 1.5f + buddies * 25.f;
    }
    // The ghost climbs to the highest free cell it can reach: every row counts.
    if (ghost >= 0) {
        const int climbed = static_cast<int>(MMap::index2Grid(ghost).y) -
                            ghostReach(board, gone, group.size() < 3 ? cell : -1, ghost);
        value += climbed * 30.f;
    }
    return value;
}

engine::Vec2 LevelPlayer::chooseAim(MShooterLayer* layer) {
    engine::TouchInjector* touches = engine::TouchInjector::getInstance();
    const engine::Vec2 from = layer->getShooterUI()->getShootBubbleWorldPos();
    // The bubble in the shooter (slot 0) is the one that flies.
    const int colour = layer->getShooterUI()->getShootBubbleColor(0);
    const SeenBoard board = seeBoard();
    const int ghost = seeGhost();
    // Sweep the finger across the fan the shooter takes, reading the aim
    // line's landing cell at each point, banks off the walls included.
    constexpr float kPi = 3.14159265f;
    engine::Vec2 best = from + engine::Vec2(0.f, 400.f);
    float bestValue = -1e9f;
    int ties = 0;
    bool down = false;
    std::map<int, float> judged;  // by landing cell
    // The landing cell at an angle from vertical (-1: none), judged once per cell.
    auto probe = [&](float degrees) {
        const float a = degrees * kPi / 180.f;
        const engine::Vec2 point = from + engine::Vec2(std::sin(a), std::cos(a)) * 300.f;
        if (!down) {
            down = touches->touchBegan(1, point);
            if (!down) return -1;
        } else {
            touches->touchMoved(1, point);
        }
        const auto& path = layer->getPathArray();
        if (path.size() < 2) return -1;
        const int cell = MMap::grid2Index(MMap::screenLocation2Grid(path.back()));
        if (cell < 0 || board.count(cell)) return -1;
        auto it = judged.find(cell);
        if (it == judged.end()) it = judged.emplace(cell, judgeLanding(board, cell, colour, ghost)).first;
        const float value = it->second;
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
    for (float degrees = -76.f; degrees <= 76.f; degrees += 2.f) {
        const int cell = probe(degrees);
        if (!down) break;
        if (last != -2 && cell != last) probe(degrees - 1.f);
        last = cell;
    }
    if (down) {
        // Settle on the choice so the release shoots it.
        for (int i = 0; i < 3; ++i) touches->touchMoved(1, best);
    }
    return best;
}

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

LevelOutcome playLevel(int level, LevelPlayer& player, void (*frame)()) {
    LevelOutcome outcome;
    GameCenterController* flow = GameCenterController::getInstance();
    GameModelController* model = GameModelController::getInstance();
    if (!flow->levelStartup(level)) {
        outcome.refused = true;
        return outcome;
    }
    // The opening sequence ends at its step 21, when play starts. A lesson or
    // guide holding it waits for a tap: the player taps the middle of the
    // screen whenever the opening has stood still for two seconds.
    auto started = [flow] { return flow->getTipsStep() >= 21 && shooter(); };
    for (int waited = 0, lastStep = -1, still = 0; !started(); ++waited, ++still) {
        if (waited >= 60 * kSecond) return outcome;
        if (flow->getTipsStep() != lastStep) {
            lastStep = flow->getTipsStep();
            still = 0;
        }
        if (still >= 2 * kSecond) {
            LevelPlayer::tap(engine::Vec2(320.f, 568.f), frame);
            still = 0;
        }
        frame();
    }
    outcome.entered = true;
    const int steps = model->getStepNum();
    auto ended = [flow, model] {
        return model->getGameResult() != GameResult_None || flow->getGameStatus() == GameStatus_Over;
    };
    int buddies = 0;
    for (const auto& [index, seen] : seeBoard()) buddies += seen.type == BubType_Buddy;
    // The board's counts are per shot: summed after each shot has settled.
    float eliminated = 0.f, dropped = 0.f;
    auto countShot = [&] {
        eliminated += model->getEliminateNumStatistics();
        dropped += model->getDropNumStatistics();
        model->setEliminateNumStatistics(0.f);
        model->setDropNumStatistics(0.f);
    };
    // Bounded: a level that never ends is reported as stuck.
    for (int shot = 0; shot < 500 && !ended(); ++shot) {
        if (!until(
                frame, [&] { return ended() || (shooter() && shooter()->isShooterReady()); }, 30 * kSecond))
            break;
        countShot();
        if (ended()) break;
        LevelPlayer::shoot(player.chooseAim(shooter()), frame);
        for (int i = 0; i < kSecond / 2; ++i) frame();
    }
    until(frame, ended, 30 * kSecond);
    outcome.finished = ended();
    // Let the end play out (bonus pops, panels) before reading the result.
    for (int i = 0; i < 5 * kSecond; ++i) frame();
    outcome.won = model->isGameWin();
    outcome.stars = model->getGameStars();
    outcome.score = model->getGameScore();
    outcome.shots = steps - model->getStepNum();
    countShot();
    outcome.buddiesLeft = MBubbleMng::getInstance()->getNumOfBuddyBubbles();
    outcome.buddiesCollected = std::max(0, buddies - outcome.buddiesLeft);
    // A pop counts 1/1.3 on the board's count.
    outcome.popped = static_cast<int>(std::lround(eliminated * 1.3f));
    outcome.dropped = static_cast<int>(std::lround(dropped));
    // Back to the home scene through the cloud.
    TQSceneMng::getInstance()->startScene(SceneType_LevelMap);
    until(
        frame, [] { return TQSceneMng::getInstance()->getIsStartFinished(); }, 20 * kSecond);
    return outcome;
}
