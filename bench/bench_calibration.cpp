// A fixed piece of arithmetic whose time tells how fast this machine runs in
// this run; scripts/bench.sh scales the phone's frame budget by it.
#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

void BM_Calibration(benchmark::State& state) {
    for (auto _ : state) {
        // One long dependency chain: neither vectorised nor cut short.
        uint32_t x = 1;
        float sum = 0.f;
        for (int i = 0; i < 1000000; ++i) {
            x = x * 1664525u + 1013904223u;
            sum += static_cast<float>(x >> 8) * 1e-7f;
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_Calibration)->Unit(benchmark::kMicrosecond);

}  // namespace
