// Attachments on a full board: one shot's resolution and one turn-end pass with
// every attachment kind riding on the bubbles (11 columns, 30 rows).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <string>
#include <vector>

#include "BenchClock.h"
#include "BenchLevelScene.h"
#include "StepSchedule.h"
#include "components/Bubbles/Attach/MAttach.h"
#include "components/Bubbles/Attach/MAttachFactory.h"
#include "extesions/AnimationController.h"
#include "components/GameUI/MGameLayer.h"
#include "components/GameUI/MNorGameScene.h"
#include "core/board/MBubbleMng.h"
#include "core/board/MMap.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"

namespace {

// The load codes strewn over the board, one bubble in three, in turn.
constexpr LoadType kStrewn[] = {LoadType_SwitchOn, LoadType_Frozen, LoadType_Leaves, LoadType_Cane,
                                LoadType_Hang,     LoadType_Bat,    LoadType_Frog,   LoadType_Crab,
                                LoadType_SwitchOff, LoadType_Crab2, LoadType_Crab3};

// Colours in vertical bands of two columns; rows 0 and 1 stay plain, and every
// third bubble below them carries an attachment.
int strewBoard(MNorGameScene* scene, int rows, bool strew = true) {
    bench::fillFullBoard(scene, [](int column) { return 1 << ((column / 2) % 4); });
    MBubbleMng* board = MBubbleMng::getInstance();
    int carried = 0, n = 0;
    for (int row = 2; row < 30; ++row) {
        for (int column = 0; column < 11; ++column) {
            const engine::Vec2 cell(static_cast<float>(column), static_cast<float>(row));
            MBubble* b = board->getBubbleWithGrid(cell, true);
            if (!b) continue;
            if (row >= rows) {
                board->deleteBubbleWithLayer(cell);
                continue;
            }
            if (!strew || n++ % 3) continue;
            const LoadType code = kStrewn[static_cast<size_t>(carried++) % (sizeof kStrewn / sizeof kStrewn[0])];
            MAttachFactory::getInstance()->createAttach(b, code, b->getIndex());
        }
    }
    board->afterConfigUI();
    return carried;
}

void clearBoard(MNorGameScene* scene) {
    bench::clearShot(scene, [scene] {
        // What the attachments left running (departures, falls, effects) waits on
        // frames never stepped here.
        MGameLayer* layer = scene->getMGameLayer();
        for (engine::Node* holder : {layer->getAttachLayer(), layer->getTopLayer(), layer->getDropLayer(),
                                     AnimationController::getInstance()->getAnimationNode(),
                                     AnimationController::getInstance()->getAnimationBubbleNode()})
            if (holder) holder->removeAllChildren();
        std::vector<engine::Node*> fallen;
        for (engine::Node* child : scene->getChildren())
            if (dynamic_cast<MAttach*>(child)) fallen.push_back(child);
        for (engine::Node* child : fallen) child->removeFromParent();
    });
    // A frame of no time: the engine lets go of the actions and nodes it no longer runs.
    engine::Director::getInstance()->stepFrame(0.f);
}

// A red shot completes three reds in row 2 on a full board strewn with
// attachments: the match, the drops and the whole turn-end pass. Engine time is
// not stepped: the work of scheduling it all is measured.
// The board strewn, two reds in row 1 and a red shot put beside them; answers
// the attachments carried.
int prepareRedShot(MNorGameScene* scene, bool strew) {
    MBubbleMng* board = MBubbleMng::getInstance();
    const int carried = strewBoard(scene, 30, strew);
    for (int column = 4; column < 6; ++column)
        board->getBubbleWithGrid(engine::Vec2(static_cast<float>(column), 1.f), true)->setBubColor(BubColor_Red);
    board->deleteBubbleWithLayer(engine::Vec2(6.f, 1.f));
    MBubble* shot = MBubble::create(-1, BubColor_Red);
    board->preAddBubbleWithGrid(shot, engine::Vec2(6.f, 1.f));
    return carried;
}

void BM_ShotResolutionOnABoardStrewnWithAttachments(benchmark::State& state) {
    MNorGameScene* scene = bench::openLevelScene();
    MBubbleMng* board = MBubbleMng::getInstance();
    int carried = 0;
    for (auto _ : state) {
        state.PauseTiming();
        carried = prepareRedShot(scene, state.range(0) != 0);
        state.ResumeTiming();
        board->validateBubble();
        state.PauseTiming();
        clearBoard(scene);
        state.ResumeTiming();
    }
    state.SetLabel(std::to_string(carried) + " attachments");
    bench::closeLevelScene(scene);
}
BENCHMARK(BM_ShotResolutionOnABoardStrewnWithAttachments)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

double meanOf(std::vector<double>::const_iterator from, std::vector<double>::const_iterator to) {
    double sum = 0;
    for (auto it = from; it != to; ++it) sum += *it;
    return from == to ? 0 : sum / static_cast<double>(to - from);
}

// The same shot 8,000 times over on one scene, as a long session plays them:
// the mean CPU time of the first and the last 500 shots, their ratio, and what
// the heap in use grew by from the 500th shot to the last and over the last
// 4,000 shots (nothing the engine or the game keeps may grow with play).
void BM_EightThousandShotsOnABoardStrewnWithAttachments(benchmark::State& state) {
    constexpr int kShots = 8000, kWindow = 500, kLateWindow = 4000;
    MNorGameScene* scene = bench::openLevelScene();
    MBubbleMng* board = MBubbleMng::getInstance();
    std::vector<double> micros;
    micros.reserve(kShots);
    size_t heapAtWindow = 0, heapAtLateWindow = 0, heapAtEnd = 0;
    int carried = 0;
    for (auto _ : state) {
        micros.clear();
        for (int shot = 0; shot < kShots; ++shot) {
            carried = prepareRedShot(scene, true);
            const double start = bench::threadMicros();
            board->validateBubble();
            micros.push_back(bench::threadMicros() - start);
            clearBoard(scene);
            if (shot + 1 == kWindow) heapAtWindow = mallinfo2().uordblks;
            if (shot + 1 == kShots - kLateWindow) heapAtLateWindow = mallinfo2().uordblks;
        }
        heapAtEnd = mallinfo2().uordblks;
        state.SetIterationTime(meanOf(micros.begin(), micros.end()) * kShots / 1e6);
    }
    const double first = meanOf(micros.begin(), micros.begin() + kWindow);
    const double last = meanOf(micros.end() - kWindow, micros.end());
    state.counters["first_500_shot_us"] = first;
    state.counters["last_500_shot_us"] = last;
    state.counters["last_to_first"] = first > 0 ? last / first : 0;
    state.counters["heap_growth_kB"] =
        (static_cast<double>(heapAtEnd) - static_cast<double>(heapAtWindow)) / 1024.0;
    state.counters["heap_growth_last_4000_kB"] =
        (static_cast<double>(heapAtEnd) - static_cast<double>(heapAtLateWindow)) / 1024.0;
    state.counters["audio_log"] = static_cast<double>(engine::AudioEngine::getCallLog().size());
    state.SetLabel(std::to_string(carried) + " attachments, " + std::to_string(kShots) + " shots");
    bench::closeLevelScene(scene);
}
BENCHMARK(BM_EightThousandShotsOnABoardStrewnWithAttachments)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// One turn-end pass over a board of 10 rows on which every attachment kind that
// takes part (switches, frogs, crabs of each axis) rides, with the covers, the
// web and the bats beside them.
void BM_TurnEndPassWithEveryAttachmentKind(benchmark::State& state) {
    MNorGameScene* scene = bench::openLevelScene();
    MBubbleMng* board = MBubbleMng::getInstance();
    int carried = 0;
    float end = 0.f;
    for (auto _ : state) {
        state.PauseTiming();
        carried = strewBoard(scene, 10, state.range(0) != 0);
        state.ResumeTiming();
        end = board->shootEndBubblesLogic(0.f);
        state.PauseTiming();
        clearBoard(scene);
        state.ResumeTiming();
    }
    state.SetLabel(std::to_string(carried) + " attachments, pass ends at " + std::to_string(end) + " s");
    bench::closeLevelScene(scene);
}
// Argument 0: the same board without attachments, for comparison.
BENCHMARK(BM_TurnEndPassWithEveryAttachmentKind)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
