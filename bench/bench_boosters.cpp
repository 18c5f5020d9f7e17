// The four booster strikes resolved on a full board of 11 columns and 30 rows
// (colours repeating every four columns): what each strike hits and pops, as
// registered on the board; the board is refilled outside the timed part.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchLevelScene.h"
#include "StepSchedule.h"
#include "components/SkillsModule/SkillsBomb.h"
#include "components/SkillsModule/SkillsFlash.h"
#include "components/SkillsModule/SkillsRainbow.h"
#include "components/SkillsModule/SkillsRock.h"
#include "core/board/MBubbleMng.h"
#include "core/board/MMap.h"
#include "engine/base/Scheduler.h"

namespace {

void refill(MNorGameScene* scene) {
    bench::clearShot(scene);
    bench::fillFullBoard(scene, [](int column) { return 1 << (column % 4); });
    engine::Node* battle = scene->getMGameLayer()->getBattleLayer();
    battle->stopAllActions();
    const float lowest = MMap::grid2Location(engine::Vec2(0.f, 29.f)).y;
    battle->setPositionY(900.f - lowest);
}

template <class Strike>
void runStrike(benchmark::State& state, Strike strike) {
    MNorGameScene* scene = bench::openLevelScene();
    size_t left = 0;
    for (auto _ : state) {
        state.PauseTiming();
        refill(scene);
        state.ResumeTiming();
        strike();
        state.PauseTiming();
        left = 0;
        for (const auto& entry : MBubbleMng::getInstance()->getBubbleMap()) left += entry.second != nullptr;
        state.ResumeTiming();
    }
    state.SetLabel(std::to_string(left) + " bubbles left of 315");
    MBubbleMng::getInstance()->removeAllBubbleFromLayer();
    bench::closeLevelScene(scene);
}

void BM_FlashStrikeFullBoard(benchmark::State& state) {
    SkillsFlash* flash = SkillsFlash::create();
    flash->retain();
    runStrike(state, [flash] { flash->flashLogic(engine::Vec2(5.f, 29.f), 0.f); });
    flash->release();
}
BENCHMARK(BM_FlashStrikeFullBoard)->Unit(benchmark::kMicrosecond);

void BM_BombStrikeFullBoard(benchmark::State& state) {
    SkillsBomb* bomb = SkillsBomb::create();
    bomb->retain();
    runStrike(state, [bomb] { bomb->explode(engine::Vec2(5.f, 28.f), 0.5f); });
    bomb->release();
}
BENCHMARK(BM_BombStrikeFullBoard)->Unit(benchmark::kMicrosecond);

// The search of the neighbours' colour groups, their waves and the hits.
void BM_RainbowStrikeFullBoard(benchmark::State& state) {
    runStrike(state, [] {
        const engine::Vec2 cell(5.f, 30.f);
        BubbleArray targets;
        SkillsRainbow::searchExpBubbles(cell, targets);
        const std::vector<int> waves = SkillsRainbow::waveNumbers(cell, targets);
        for (size_t i = 0; i < targets.size(); ++i) {
            MBubble* b = targets.at(i);
            if (b->isUsable()) SkillsRainbow::makeExplode(b, 0.6f + waves[i] * 0.1f);
        }
    });
}
BENCHMARK(BM_RainbowStrikeFullBoard)->Unit(benchmark::kMicrosecond);

// The laser straight up the middle column, through every row on screen.
void BM_RockStrikeFullBoard(benchmark::State& state) {
    SkillsRock* rock = SkillsRock::create();
    rock->retain();
    runStrike(state, [rock] {
        const engine::Vec2 start(320.f, 150.f), end(330.f, 700.f);
        rock->promptLogic(start, end, true);
        rock->laserLogic(start, end, SkillsRock::kLaserTime);
    });
    rock->release();
}
BENCHMARK(BM_RockStrikeFullBoard)->Unit(benchmark::kMicrosecond);

}  // namespace
