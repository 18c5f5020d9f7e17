// Level data and grid geometry: loading the largest sample level, turning it
// into board entries, and the grid conversions the board runs every shot.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "BenchData.h"
#include "ProtoLevels.pb.h"
#include "core/board/MMap.h"
#include "core/gamedata/LevelFile.h"
#include "core/gamedata/MLevelData.h"
#include "core/gamedata/MMapData.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace {

// A file that cannot be opened leaves the stream failed, so the result is an empty vector and no
// error is raised; a caller has to test for empty.
std::vector<uint8_t> readSample(const std::string& name) {
    std::ifstream in(bench::sampleDataFolder() + name, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The packaged folder and the log echo are process-wide settings. Nothing here puts them back, so
// they still hold for whatever runs after the benchmark that called this.
void useSampleData() {
    engine::setLogEcho(false);
    engine::FileUtils::getInstance()->setPackagedAssetsFolder(bench::sampleDataFolder());
}

// Unscramble, parse and the bubble list, from the file's bytes in memory.
void BM_LargestLevelFromBytes(benchmark::State& state) {
    const std::vector<uint8_t> bytes = readSample("lv8.lvdat");
    if (bytes.empty()) {
        state.SkipWithError("sample data not built");
        return;
    }
    for (auto _ : state) {
        // A fresh message for each pass keeps one parse from adding to or reusing the fields of
        // the last, so its construction and destruction are part of the time.
        ProtoLevels::Level level;
        protoParseScrambled(bytes.data(), bytes.size(), &level, "lv8.lvdat");
        dropOffBoardBubbles(level, "lv8.lvdat");
        std::vector<MLevelBubInfo> list;
        list.reserve(static_cast<size_t>(level.bubbles_size()));
        for (const auto& b : level.bubbles()) {
            // The values are matched to the members of MLevelBubInfo by position alone, with
            // reserved2 and reserved3 ahead of id. A change in the member order there has to be
            // repeated here, since the compiler would accept swapped integers.
            list.push_back({b.index(), b.reserved2(), b.reserved3(), b.id(), b.item0(), b.item1(), b.item2(),
                            b.item3(), b.item4(), b.itemmask()});
        }
        benchmark::DoNotOptimize(list.data());
    }
    state.SetLabel(std::to_string(bytes.size()) + " bytes");
}
BENCHMARK(BM_LargestLevelFromBytes);

// The same through the catalogue: file lookup and read, then the bubble list.
void BM_LargestLevelThroughCatalogue(benchmark::State& state) {
    useSampleData();
    MLevelData* data = MLevelData::getInstance();
    for (auto _ : state) {
        // Reloading within the timed loop is what brings the file reads into every pass; without
        // it later passes could be answered from data already held.
        data->reloadData();
        // Level numbers count from zero here, so 7 stands for lv8, the file that the benchmark
        // above reads by name.
        benchmark::DoNotOptimize(data->getBubbleList(0, 7).size());
    }
    state.SetLabel("includes re-reading level.lvbi and levels_group.cfg");
}
BENCHMARK(BM_LargestLevelThroughCatalogue);

// Board entries and shooter state of a cached level.
void BM_LargestLevelEntries(benchmark::State& state) {
    useSampleData();
    MMapData* map = MMapData::getInstance();
    // There is no reload in this loop, unlike the one above, so the cost of reading files does not
    // recur with each pass.
    for (auto _ : state) benchmark::DoNotOptimize(map->getBubbles(7).size());
}
BENCHMARK(BM_LargestLevelEntries);

// Gives 24 rows of 13 columns, 312 cells. Columns -1 and 11 lie one step outside a row of 11, so
// the conversions are also timed on cells off the board.
std::vector<engine::Vec2> sampleCells() {
    std::vector<engine::Vec2> cells;
    for (int row = 0; row < 24; ++row) {
        for (int column = -1; column <= 11; ++column) cells.emplace_back(column, row);
    }
    return cells;
}

// Runs fn over the whole cell set in each pass and reports 312 items a pass, so the items rate
// reads as single conversions. The cells are built before the loop and cost no measured time; fn
// is a template parameter, so a lambda can be inlined.
template <class Fn>
void perCell(benchmark::State& state, Fn fn) {
    const std::vector<engine::Vec2> cells = sampleCells();
    for (auto _ : state) {
        for (const engine::Vec2& cell : cells) benchmark::DoNotOptimize(fn(cell));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(cells.size()));
}

void BM_Grid2Index(benchmark::State& state) {
    perCell(state, [](engine::Vec2 g) { return MMap::grid2Index(g); });
}
BENCHMARK(BM_Grid2Index);

void BM_Index2Grid(benchmark::State& state) {
    // The index is row * 11 + column: column 3 of row 2 gives 25. The outside columns run into the
    // neighbouring rows, as column 11 of row 0 gives 11, the same as column 0 of row 1, and column
    // -1 of row 0 gives -1.
    perCell(state, [](engine::Vec2 g) { return MMap::index2Grid(static_cast<int>(g.y * 11 + g.x)); });
}
BENCHMARK(BM_Index2Grid);

void BM_GridWithDirection(benchmark::State& state) {
    perCell(state, [](engine::Vec2 g) { return MMap::gridWithDirection(g, MMapDirection::TopLeft); });
}
BENCHMARK(BM_GridWithDirection);

void BM_IndexWithDirection(benchmark::State& state) {
    perCell(state, [](engine::Vec2 g) {
        return MMap::indexWithDirection(static_cast<int>(g.y * 11 + g.x), MMapDirection::BottomRight);
    });
}
BENCHMARK(BM_IndexWithDirection);

void BM_Grid2Location(benchmark::State& state) {
    perCell(state, [](engine::Vec2 g) { return MMap::grid2Location(g); });
}
BENCHMARK(BM_Grid2Location);

void BM_Location2Grid(benchmark::State& state) {
    perCell(state, [](engine::Vec2 g) {
        // Spreads the cells out as points 58 apart across and 50 apart down, with y falling as the
        // row grows: column 2 of row 3 becomes (147, -170). The outside columns give x of -27 and
        // 669.
        return MMap::location2Grid(engine::Vec2(g.x * 58.f + 31.f, -50.f * g.y - 20.f));
    });
}
BENCHMARK(BM_Location2Grid);

void BM_ScreenLocation2Index(benchmark::State& state) {
    perCell(state, [](engine::Vec2 g) {
        return MMap::screenLocation2Index(engine::Vec2(g.x * 58.f + 31.f, -50.f * g.y - 20.f));
    });
}
BENCHMARK(BM_ScreenLocation2Index);

}  // namespace
