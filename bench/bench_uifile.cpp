// UI-file reading: sample screens of 300 cells in 20 rows with typed
// properties, read from their cached bytes into a node tree with its animation
// manager. In "bench_screen" every cell is animated in two sequences (three
// tracks, six keyframes); in "bench_screen_typical" every fifth cell is.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "BenchData.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "uifile/NodeLoaderLibrary.h"
#include "uifile/ZUVReader.h"

namespace {

zuvream::ZUVBytes screenBytes(const std::string& name) {
    std::ifstream in(bench::sampleDataFolder() + name + ".zuvream", std::ios::binary);
    return std::make_shared<const std::vector<uint8_t>>((std::istreambuf_iterator<char>(in)),
                                                        std::istreambuf_iterator<char>());
}

size_t countNodes(const engine::Node* node) {
    size_t count = 1;
    for (const engine::Node* child : node->getChildren()) count += countNodes(child);
    return count;
}

// A screen load as the screens do it: a fresh library and reader per read.
void readScreen(benchmark::State& state, const std::string& name) {
    engine::setLogEcho(false);
    const zuvream::ZUVBytes bytes = screenBytes(name);
    if (bytes->empty()) {
        state.SkipWithError("sample data not built");
        return;
    }
    size_t nodes = 0;
    for (auto _ : state) {
        zuvream::NodeLoaderLibrary* library = zuvream::NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
        auto* reader = new zuvream::ZUVReader(library);
        engine::Node* root = reader->readNodeGraphFromData(bytes, nullptr, engine::Size(640, 1136));
        benchmark::DoNotOptimize(root);
        state.PauseTiming();  // letting the tree go is not part of the read
        if (root && nodes == 0) nodes = countNodes(root);
        reader->release();
        engine::AutoreleasePool::getInstance()->clear();
        state.ResumeTiming();
    }
    state.SetLabel(std::to_string(nodes) + " nodes, " + std::to_string(bytes->size()) + " bytes");
}
void BM_ReadScreenOf300NodesAllAnimated(benchmark::State& state) {
    readScreen(state, "bench_screen");
}
void BM_ReadScreenOf300NodesTypical(benchmark::State& state) {
    readScreen(state, "bench_screen_typical");
}

// The machine is shared: the fastest of the repetitions is the figure to quote.
double fastest(const std::vector<double>& v) {
    return *std::min_element(v.begin(), v.end());
}
BENCHMARK(BM_ReadScreenOf300NodesAllAnimated)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", fastest);
BENCHMARK(BM_ReadScreenOf300NodesTypical)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", fastest);

}  // namespace
