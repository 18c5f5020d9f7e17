// Hex path search across a full board: 11 columns, 30 rows.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/board/AstarHex.h"
#include "core/board/MMap.h"
#include "engine/actions/ActionCatmullRom.h"

namespace {

constexpr int kRows = 30;

// Every cell of rows 0..29 taken except a corridor that snakes up from the
// bottom row to row 1: the odd rows free, joined by one free cell at the end
// of every even row, right and left in turn.
std::vector<int> snakeBoard() {
    std::vector<int> occupied;
    for (int row = 0; row < kRows; ++row) {
        const int width = row % 2 ? 11 : 10;
        for (int column = 0; column < width; ++column) {
            const bool corridorRow = row % 2 == 1;
            const bool leftGap = row > 0 && row % 4 == 0 && column == 0;
            const bool rightGap = row % 4 == 2 && column == width - 1;
            if (!(corridorRow || leftGap || rightGap))
                occupied.push_back(
                    MMap::grid2Index(engine::Vec2(static_cast<float>(column), static_cast<float>(row))));
        }
    }
    return occupied;
}

std::vector<int> openBoard() {
    std::vector<int> occupied;
    for (int column = 0; column < 10; ++column) occupied.push_back(column);
    occupied.push_back(MMap::grid2Index(engine::Vec2(5.f, static_cast<float>(kRows - 1))));
    return occupied;
}

void runSearch(benchmark::State& state, const std::vector<int>& occupied, AstarHexNode from,
               AstarHexNode to) {
    engine::PointArray* path = engine::PointArray::create(64);
    path->retain();
    size_t points = 0;
    for (auto _ : state) {
        path->setControlPoints({});
        AstarHex search(occupied);
        search.getPath(from, to, *path);
        points = path->count();
        benchmark::DoNotOptimize(path);
    }
    path->release();
    state.SetLabel(std::to_string(points) + " path points");
}

// The corridor's whole length, from the free bottom row to row 1.
void BM_PathSearchSnakeFullBoard(benchmark::State& state) {
    runSearch(state, snakeBoard(), AstarHexNode(5, kRows - 1), AstarHexNode(0, 1));
}
BENCHMARK(BM_PathSearchSnakeFullBoard);

// Straight up a board of 30 empty rows: the search fans out over most cells.
void BM_PathSearchOpenBoard(benchmark::State& state) {
    runSearch(state, openBoard(), AstarHexNode(5, kRows), AstarHexNode(5, 1));
}
BENCHMARK(BM_PathSearchOpenBoard);

}  // namespace
