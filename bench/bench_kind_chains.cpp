// Kinds that set each other off: one shot's resolution on a full
// board of 30 rows whose lowest ten rows are bombs and arrows in touch, so the
// shot sets off one bomb group, whose blasts fire the arrows, whose lines pop
// the rest. Engine time is not stepped: the work of the resolution is measured.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchLevelScene.h"
#include "StepSchedule.h"
#include "components/Bubbles/MArrowBubble.h"
#include "components/Bubbles/MBombBubble.h"
#include "components/GameUI/MGameLayer.h"
#include "components/GameUI/MNorGameScene.h"
#include "core/board/MBubbleMng.h"
#include "core/board/MMap.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"

namespace {

// Rows 20 to 29: bombs in the even columns, arrows in the odd ones pointing
// left and right by turns; above them plain bands.
void fillChainBoard(MNorGameScene* scene) {
    bench::fillFullBoard(scene, [](int column) { return 1 << ((column / 2) % 4); });
    MBubbleMng* board = MBubbleMng::getInstance();
    for (int row = 20; row < 30; ++row) {
        for (int column = 0; column < 11; ++column) {
            const engine::Vec2 cell(static_cast<float>(column), static_cast<float>(row));
            if (!MMap::isValidGrid(cell)) continue;
            const int index = MMap::grid2Index(cell);
            MBubble* kind = nullptr;
            if (column % 2 == 0) {
                MBombBubble* bomb = MBombBubble::create();
                if (bomb && bomb->initBase(index, BubbleMode_Item, BubType_Bomb, 0)) kind = bomb;
            } else {
                MArrowBubble* arrow = MArrowBubble::create();
                if (arrow && arrow->initBase(index, BubbleMode_Spine, BubType_Arrow, BubColor_Blue)) {
                    arrow->initWithDirection(column % 4 == 1 ? 3 : 0);
                    kind = arrow;
                }
            }
            if (kind) board->putBubbleInGrid(kind, cell, true);
        }
    }
}

void BM_ShotSetsOffTheLargestBombAndArrowChain(benchmark::State& state) {
    MNorGameScene* scene = bench::openLevelScene();
    MBubbleMng* board = MBubbleMng::getInstance();
    size_t emptied = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fillChainBoard(scene);
        MBubble* shot = MBubble::create(-1, BubColor_Red);
        board->preAddBubbleWithGrid(shot, engine::Vec2(0.f, 30.f));
        state.ResumeTiming();
        board->validateBubble();
        state.PauseTiming();
        emptied = 0;
        for (const auto& entry : board->getBubbleMap()) emptied += entry.second == nullptr;
        bench::clearShot(scene);
        state.ResumeTiming();
    }
    state.SetLabel(std::to_string(emptied) + " cells emptied");
    bench::closeLevelScene(scene);
}
BENCHMARK(BM_ShotSetsOffTheLargestBombAndArrowChain)->Unit(benchmark::kMicrosecond);

}  // namespace
