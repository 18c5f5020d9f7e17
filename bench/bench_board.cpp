// The board: the largest sample level loaded into the board manager, and the
// board queries a shot runs on a full board of 11 columns and 30 rows.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchLevelScene.h"
#include "StepSchedule.h"
#include "components/GameUI/MGameLayer.h"
#include "components/GameUI/MNorGameScene.h"
#include "core/board/MBubLoader.h"
#include "core/board/MBubbleMng.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"

namespace {

// lv8 (level index 7 of group 0): 30 rows of bubbles with attachments.
void BM_LoadLargestSampleBoard(benchmark::State& state) {
    MNorGameScene* scene = bench::openLevelScene();
    engine::Node* battle = scene->getMGameLayer()->getBattleLayer();
    auto loader = MBubLoader::create();
    size_t bubbles = 0;
    for (auto _ : state) {
        loader->preLoadBubbles(7);
        MBubbleMng::getInstance()->reset();
        MBubbleMng::getInstance()->configUI(battle, loader->getBubbleMap());
        bubbles = MBubbleMng::getInstance()->getBubbleMap().size();
        state.PauseTiming();
        MBubbleMng::getInstance()->removeAllBubbleFromLayer();
        loader->reset();
        engine::AutoreleasePool::getInstance()->clear();
        state.ResumeTiming();
    }
    state.SetLabel(std::to_string(bubbles) + " cells");
    loader.reset();
    bench::closeLevelScene(scene);
}
BENCHMARK(BM_LoadLargestSampleBoard)->Unit(benchmark::kMicrosecond);
// The mean time of a load over so many loads into the one scene: flat while
// nothing a cleared board leaves behind accumulates.
BENCHMARK(BM_LoadLargestSampleBoard)->Iterations(50)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadLargestSampleBoard)->Iterations(400)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadLargestSampleBoard)->Iterations(1200)->Unit(benchmark::kMicrosecond);

// Colours in vertical bands of two columns, so the blue cluster at the top
// left is 2 columns by 30 rows.
void fillFullBoard(MNorGameScene* scene) {
    bench::fillFullBoard(scene, [](int column) { return 1 << ((column / 2) % 4); });
}

void BM_ChainQueryOnAFullBoard(benchmark::State& state) {
    MNorGameScene* scene = bench::openLevelScene();
    fillFullBoard(scene);
    size_t found = 0;
    for (auto _ : state) {
        BubbleArray chain = MBubbleMng::getInstance()->getChainedBubbles(engine::Vec2(0, 29), 1);
        found = chain.size();
        benchmark::DoNotOptimize(found);
    }
    state.SetLabel(std::to_string(found) + " bubbles in the cluster");
    MBubbleMng::getInstance()->removeAllBubbleFromLayer();
    bench::closeLevelScene(scene);
}
BENCHMARK(BM_ChainQueryOnAFullBoard)->Unit(benchmark::kMicrosecond);

// The anchor search of the drop step on the full board: every bubble is anchored.
void BM_AnchoredSetQueryOnAFullBoard(benchmark::State& state) {
    MNorGameScene* scene = bench::openLevelScene();
    fillFullBoard(scene);
    for (auto _ : state) MBubbleMng::getInstance()->getdropBubbles();
    MBubbleMng::getInstance()->removeAllBubbleFromLayer();
    bench::closeLevelScene(scene);
}
BENCHMARK(BM_AnchoredSetQueryOnAFullBoard)->Unit(benchmark::kMicrosecond);

// One shot's whole resolution on a full board: the shot completes a red band
// across row 2, the band pops and the 27 rows under it fall. Engine time is
// not stepped: the work of scheduling it all is measured.
void BM_ShotResolutionWithALargeFallingCluster(benchmark::State& state) {
    MNorGameScene* scene = bench::openLevelScene();
    MBubbleMng* board = MBubbleMng::getInstance();
    size_t fell = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fillFullBoard(scene);
        for (int column = 1; column < 10; ++column) {
            const engine::Vec2 cell(static_cast<float>(column), 2.f);
            board->getBubbleWithGrid(cell, true)->setBubColor(BubColor_Red);
        }
        board->deleteBubbleWithLayer(engine::Vec2(0.f, 2.f));
        MBubble* shot = MBubble::create(-1, BubColor_Red);
        board->preAddBubbleWithGrid(shot, engine::Vec2(0.f, 2.f));
        state.ResumeTiming();
        board->validateBubble();
        state.PauseTiming();
        fell = 0;
        for (const auto& entry : board->getBubbleMap()) fell += entry.second == nullptr;
        bench::clearShot(scene);
        state.ResumeTiming();
    }
    state.SetLabel(std::to_string(fell) + " cells emptied");
    bench::closeLevelScene(scene);
}
BENCHMARK(BM_ShotResolutionWithALargeFallingCluster)->Unit(benchmark::kMicrosecond);

}  // namespace
