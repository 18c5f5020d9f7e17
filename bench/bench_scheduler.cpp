// The scheduler's calls about one target among many others: an update and a
// timer of one target taken off and put back, paused, resumed and asked
// about, with arg other targets each holding an update and a timer.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/base/Scheduler.h"

namespace {

void noUpdate(void*, float) {}

void BM_SchedulerOneTargetAmongMany(benchmark::State& state) {
    auto scheduler = std::make_unique<engine::Scheduler>();
    const int others = static_cast<int>(state.range(0));
    std::vector<int> targets(static_cast<size_t>(others) + 1);
    for (int& t : targets) {
        scheduler->scheduleUpdate(&t, 0, false, &noUpdate);
        scheduler->schedule([](float) {}, &t, 1.f, false, "tick");
    }
    int* mine = &targets[static_cast<size_t>(others) / 2];
    for (auto _ : state) {
        scheduler->unscheduleUpdate(mine);
        benchmark::DoNotOptimize(scheduler->isUpdateScheduled(mine));
        scheduler->scheduleUpdate(mine, 0, false, &noUpdate);
        scheduler->pauseTarget(mine);
        scheduler->resumeTarget(mine);
        scheduler->unschedule("tick", mine);
        scheduler->schedule([](float) {}, mine, 1.f, false, "tick");
        benchmark::DoNotOptimize(scheduler->isUpdateScheduled(mine));
    }
    state.SetLabel(std::to_string(scheduler->entryCount()) + " entries");
}
BENCHMARK(BM_SchedulerOneTargetAmongMany)->Arg(100)->Arg(10000)->Unit(benchmark::kNanosecond);

}  // namespace
