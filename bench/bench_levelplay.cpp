// Level play: the aim path for one touch on a full board of 11 columns and 30
// rows with two bank shots, and one frame of the drop world with 60 falling
// bubbles.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <string>

#include "AppSingletons.h"
#include "BenchLevelScene.h"
#include "TQSceneMng.h"
#include "components/GameUI/MGameLayer.h"
#include "components/GameUI/MNorGameScene.h"
#include "components/Shooter/ShootModule.h"
#include "core/board/MBubbleMng.h"
#include "core/board/MMap.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "extesions/Box2dEffects/Box2dEffectsController.h"
#include "extesions/Box2dEffects/MGameDropLayer.h"

namespace {

void closeScene(MNorGameScene* scene) {
    MBubbleMng::getInstance()->removeAllBubbleFromLayer();
    bench::closeLevelScene(scene);
}

// 30 full rows; the lowest row stands 900 points up the screen.
void fillFullBoard(MNorGameScene* scene) {
    MBubbleMng* board = MBubbleMng::getInstance();
    board->reset();
    engine::Node* battle = scene->getMGameLayer()->getBattleLayer();
    board->configUI(battle, nullptr);
    for (int row = 0; row < 30; ++row) {
        for (int column = 0; column < 11; ++column) {
            const engine::Vec2 cell(static_cast<float>(column), static_cast<float>(row));
            if (!MMap::isValidGrid(cell)) continue;
            board->putBubbleInGrid(MBubble::create(MMap::grid2Index(cell), 1 << (column % 4)), cell, false);
        }
    }
    battle->stopAllActions();
    const float lowest = MMap::grid2Location(engine::Vec2(0.f, 29.f)).y;
    battle->setPositionY(900.f - lowest);
}

void BM_AimPathFullBoardTwoBanks(benchmark::State& state) {
    MNorGameScene* scene = bench::openLevelScene(BENCH_DATA_DIR);
    fillFullBoard(scene);
    ShootModule* aim = ShootModule::getInstance();
    ShootModule::Path path;
    path.reserve(10);
    const engine::Vec2 start(320.f, 150.f);
    for (auto _ : state) {
        path.clear();
        aim->aim(0.5f, start, path, nullptr);
        benchmark::DoNotOptimize(path.data());
    }
    state.SetLabel(std::to_string(path.size() - 3) + " banks, end y " + std::to_string(int(path.back().y)));
    closeScene(scene);
}
BENCHMARK(BM_AimPathFullBoardTwoBanks)->Unit(benchmark::kMicrosecond);

void BM_DropWorldFrame60Bubbles(benchmark::State& state) {
    MNorGameScene* scene = bench::openLevelScene(BENCH_DATA_DIR);
    MGameDropLayer* drop = Box2dEffectsController::getInstance()->createGameDropLayer("batch_bubble_1.png");
    scene->getCameraWrapperLayer()->addChild(drop, 17);
    std::srand(1);
    auto refill = [drop] {
        for (int i = drop->getLiveCount(); i < 60; ++i) {
            MBubble* bubble = MBubble::create(-1, 1 << (i % 4));
            drop->getDropLayer()->addChild(bubble);
            bubble->setPosition(engine::Vec2(60.f + static_cast<float>(i % 10) * 50.f,
                                             700.f + static_cast<float>(i / 10) * 60.f));
            drop->addDropBubble(bubble);
        }
    };
    refill();
    int frames = 0;
    for (auto _ : state) {
        drop->update(1.f / 60.f);
        if (++frames % 20 == 0) {
            state.PauseTiming();
            refill();
            state.ResumeTiming();
        }
    }
    state.SetLabel(std::to_string(drop->getLiveCount()) + " live after the last frame");
    closeScene(scene);
}
BENCHMARK(BM_DropWorldFrame60Bubbles)->Unit(benchmark::kMicrosecond);

}  // namespace
