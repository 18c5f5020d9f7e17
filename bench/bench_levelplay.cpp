// Level play: the aim path for one touch on a full board of 11 columns and 30
// rows with two bank shots, and one frame of the drop world with 60 falling
// bubbles.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "BenchLevelScene.h"
#include "components/GameUI/MGameLayer.h"
#include "components/GameUI/MNorGameScene.h"
#include "components/Shooter/ShootModule.h"
#include "core/board/MBubbleMng.h"
#include "core/board/MMap.h"
#include "extesions/Box2dEffects/Box2dEffectsController.h"
#include "extesions/Box2dEffects/MGameDropLayer.h"

namespace {

// The bubbles are taken off while the scene still stands, and only then is the scene closed.
void closeScene(MNorGameScene* scene) {
    MBubbleMng::getInstance()->removeAllBubbleFromLayer();
    bench::closeLevelScene(scene);
}

// 30 full rows, colours repeating every four columns; the lowest row stands
// 900 points up the screen.
void fillFullBoard(MNorGameScene* scene) {
    // Columns 0 to 3 get the colour bits 1, 2, 4 and 8, and column 4 starts again at 1, so no two
    // neighbours in a row share a colour.
    bench::fillFullBoard(scene, [](int column) { return 1 << (column % 4); });
    engine::Node* battle = scene->getMGameLayer()->getBattleLayer();
    // An action still moving the layer would shift it again after the position set below, and the
    // aim path would change with it.
    battle->stopAllActions();
    const float lowest = MMap::grid2Location(engine::Vec2(0.f, 29.f)).y;
    // The layer is moved by the difference between the wanted height and the row's own y: a row at
    // -1500 puts the layer at 2400, and 2400 - 1500 is 900.
    battle->setPositionY(900.f - lowest);
}

void BM_AimPathFullBoardTwoBanks(benchmark::State& state) {
    MNorGameScene* scene = bench::openLevelScene();
    fillFullBoard(scene);
    ShootModule* aim = ShootModule::getInstance();
    ShootModule::Path path;
    path.reserve(10);
    const engine::Vec2 start(320.f, 150.f);
    for (auto _ : state) {
        // Clearing keeps the reserved room, so a path of up to ten points costs no allocation
        // within the timed loop.
        path.clear();
        aim->aim(0.5f, start, path, nullptr);
        benchmark::DoNotOptimize(path.data());
    }
    // Three points of the path are not counted as banks, so five points read as 2 banks. The path
    // is the one left by the last pass.
    state.SetLabel(std::to_string(path.size() - 3) + " banks, end y " + std::to_string(int(path.back().y)));
    closeScene(scene);
}
BENCHMARK(BM_AimPathFullBoardTwoBanks)->Unit(benchmark::kMicrosecond);

void BM_DropWorldFrame60Bubbles(benchmark::State& state) {
    MNorGameScene* scene = bench::openLevelScene();
    MGameDropLayer* drop = Box2dEffectsController::getInstance()->createGameDropLayer("batch_bubble_1.png");
    scene->getCameraWrapperLayer()->addChild(drop, 17);
    // The fixed seed makes each run draw the same sequence from std::rand.
    std::srand(1);
    // Tops the world up from the live count to 60, using the running count as the grid place too.
    // With 45 live it adds 45 to 59, the first at x 310 and y 940.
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
        // Bubbles may leave the world between refills, so the load can sink below 60 for up to 20
        // frames. The refill itself is kept out of the time.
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
