#include "LevelPlayer.h"

#include <algorithm>
#include <vector>

#include "TQSceneMng.h"
#include "components/GameUI/MNorGameScene.h"
#include "components/Shooter/MShooterLayer.h"
#include "components/Shooter/MShooterUI.h"
#include "core/board/MBubble.h"
#include "core/board/MBubbleMng.h"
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

engine::Vec2 LevelPlayer::chooseAim() {
    MShooterLayer* layer = shooter();
    const engine::Vec2 from =
        layer ? layer->getShooterUI()->getShootBubbleWorldPos() : engine::Vec2(320.f, 264.f);
    // The bubble in the shooter (slot 0) is the one that flies.
    const int colour = layer ? layer->getShooterUI()->getShootBubbleColor(0) : 0;
    struct Seen {
        engine::Vec2 at;
        int colour;
    };
    std::vector<Seen> board;
    for (const auto& [index, bubble] : MBubbleMng::getInstance()->getBubbleMap()) {
        if (!bubble || !bubble->getParent() || !bubble->isVisible()) continue;
        board.push_back(
            {bubble->getParent()->convertToWorldSpace(bubble->getPosition()), bubble->getBubColor()});
    }
    // Neighbours touch: closer than a bubble and a half.
    constexpr float kTouching = 75.f;
    constexpr float kBubbleRadius = 30.f;
    auto clusterOf = [&board](size_t start) {
        std::vector<bool> seen(board.size(), false);
        std::vector<size_t> open{start};
        seen[start] = true;
        int size = 0;
        while (!open.empty()) {
            const size_t i = open.back();
            open.pop_back();
            ++size;
            for (size_t j = 0; j < board.size(); ++j)
                if (!seen[j] && (board[j].colour & board[i].colour) &&
                    board[j].at.distance(board[i].at) < kTouching) {
                    seen[j] = true;
                    open.push_back(j);
                }
        }
        return size;
    };
    // Nothing else on the straight way from the shooter to the target.
    auto clear = [&board, &from](size_t target) {
        const engine::Vec2 to = board[target].at;
        const engine::Vec2 way = to - from;
        const float length2 = way.x * way.x + way.y * way.y;
        for (size_t j = 0; j < board.size(); ++j) {
            if (j == target || board[j].at.distance(to) < kTouching) continue;
            const engine::Vec2 rel = board[j].at - from;
            const float t = std::clamp((rel.x * way.x + rel.y * way.y) / length2, 0.f, 1.f);
            if ((from + way * t).distance(board[j].at) < 2.f * kBubbleRadius) return false;
        }
        return true;
    };
    struct Candidate {
        engine::Vec2 at;
        int cluster;
    };
    std::vector<Candidate> candidates;
    for (size_t i = 0; i < board.size(); ++i) {
        const engine::Vec2 at = board[i].at;
        // Above the shooter and within the 80 degrees from vertical it takes.
        if (!(board[i].colour & colour) || at.y <= from.y + 20.f ||
            std::abs(at.x - from.x) > (at.y - from.y) * 5.6f)
            continue;
        if (clear(i)) candidates.push_back({at, clusterOf(i)});
    }
    // The largest group first, then the lowest bubble.
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        return a.cluster != b.cluster ? a.cluster > b.cluster : a.at.y < b.at.y;
    });
    if (!candidates.empty()) {
        size_t top = 1;
        while (top < candidates.size() && top < 3 && candidates[top].cluster == candidates[0].cluster) ++top;
        return candidates[std::uniform_int_distribution<size_t>(0, top - 1)(_random)].at;
    }
    const float dx = std::uniform_real_distribution<float>(-250.f, 250.f)(_random);
    return from + engine::Vec2(dx, 500.f);
}

void LevelPlayer::shoot(const engine::Vec2& point, void (*frame)()) {
    engine::TouchInjector* touches = engine::TouchInjector::getInstance();
    touches->touchBegan(1, point);
    frame();  // the aim line settles on the point
    touches->touchEnded(1, point);
}

LevelOutcome playLevel(int level, LevelPlayer& player, void (*frame)()) {
    LevelOutcome outcome;
    GameCenterController* flow = GameCenterController::getInstance();
    GameModelController* model = GameModelController::getInstance();
    flow->levelStartup(level);
    // The opening sequence ends at its step 21, when play starts.
    if (!until(
            frame, [flow] { return flow->getTipsStep() >= 21 && shooter(); }, 60 * kSecond))
        return outcome;
    outcome.entered = true;
    const int steps = model->getStepNum();
    auto ended = [flow, model] {
        return model->getGameResult() != GameResult_None || flow->getGameStatus() == GameStatus_Over;
    };
    // Bounded: a level that never ends is reported as stuck.
    for (int shot = 0; shot < 500 && !ended(); ++shot) {
        if (!until(
                frame, [&] { return ended() || (shooter() && shooter()->isShooterReady()); }, 30 * kSecond))
            break;
        if (ended()) break;
        LevelPlayer::shoot(player.chooseAim(), frame);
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
    outcome.buddiesLeft = MBubbleMng::getInstance()->getNumOfBuddyBubbles();
    outcome.eliminated = model->getEliminateNumStatistics();
    outcome.dropped = model->getDropNumStatistics();
    // Back to the home scene through the cloud.
    TQSceneMng::getInstance()->startScene(SceneType_LevelMap);
    until(
        frame, [] { return TQSceneMng::getInstance()->getIsStartFinished(); }, 20 * kSecond);
    return outcome;
}
