// The home page's level map: a frame of scrolling at speed across piece
// boundaries, a jump to the map's last level, and the peak memory of a scroll
// across the whole map (the developer console's all-levels switch opens its
// full length: 50,000 pieces).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "AppDelegate.h"
#include "BenchData.h"
#include "BenchGame.h"
#include "components/HomeUI/Map/MapItemLayer.h"
#include "core/gamedata/MMapData.h"
#include "engine/2d/Scene.h"
#include "engine/base/Director.h"
#include "engine/base/Ref.h"

namespace {

struct MapOnScene {
    engine::Scene* scene = nullptr;
    MapItemLayer* map = nullptr;

    explicit MapOnScene(bool wholeMap) {
        bench::resetGameAndEngine();
        engine::FileUtils::getInstance()->setPackagedAssetsFolder(bench::sampleDataFolder());
        AppDelegate::setIsLevelAllOpen(wholeMap);
        MMapData::getInstance()->cacheLevelNodes(60);
        scene = engine::Scene::create();
        scene->retain();
        engine::Director::getInstance()->runWithScene(scene);
        map = MapItemLayer::Layer(engine::Size(640.f, 1136.f));
        if (map) scene->addChild(map);
        engine::Director::getInstance()->stepFrame(0.f);
    }
    ~MapOnScene() {
        AppDelegate::setIsLevelAllOpen(false);
        engine::Director::resetForTest();
        scene->release();
        resetAppSingletons();
    }
    float contentHeight() const { return map->getTableView()->getContentSize().height; }
};

long peakResidentKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// 3000 points a second at 60 frames: a piece boundary every few frames.
void BM_MapScrollFrame(benchmark::State& state) {
    MapOnScene s(false);
    if (!s.map) {
        state.SkipWithError("the level map did not load");
        return;
    }
    CustomTableView* table = s.map->getTableView();
    const float lowest = 1136.f - s.contentHeight();
    float y = 0.f;
    for (auto _ : state) {
        y -= 50.f;
        if (y < lowest) y = 0.f;
        table->setContentOffset(engine::Vec2(0.f, y), false);
        engine::Director::getInstance()->stepFrame(1.f / 60.f);
    }
}
BENCHMARK(BM_MapScrollFrame)->Unit(benchmark::kMicrosecond);

// From level 0 to the top of the scrollable map and back, one jump per iteration.
void BM_MapJumpToLastLevel(benchmark::State& state) {
    MapOnScene s(false);
    if (!s.map) {
        state.SkipWithError("the level map did not load");
        return;
    }
    const int last = s.map->getStartLevelNum(s.map->getPieceOfLevel(MapItemLayer::kLevelsAhead)) +
                     s.map->getLevelNumByIndex(s.map->getPieceOfLevel(MapItemLayer::kLevelsAhead)) - 1;
    bool up = true;
    for (auto _ : state) {
        s.map->toLevelLocation(up ? last : 0, false, 0.f);
        up = !up;
    }
}
BENCHMARK(BM_MapJumpToLastLevel)->Unit(benchmark::kMicrosecond);

// Up the whole map's 50,000 pieces a screen a step.
void BM_MapScrollWholeMapPeakMemory(benchmark::State& state) {
    for (auto _ : state) {
        MapOnScene s(true);
        if (!s.map) {
            state.SkipWithError("the level map did not load");
            return;
        }
        const long before = peakResidentKb();
        CustomTableView* table = s.map->getTableView();
        const float lowest = 1136.f - s.contentHeight();
        size_t mostCells = 0;
        long steps = 0;
        const long limit = state.range(0) > 0 ? state.range(0) : -1;
        for (float y = 0.f; y > lowest && steps != limit; y -= 1136.f, ++steps) {
            table->setContentOffset(engine::Vec2(0.f, y), false);
            mostCells = std::max(mostCells, table->getUsingCell().size() + table->getFreeCellCount());
            // The frame's end drains what the refresh autoreleased.
            if (steps % 64 == 0) engine::AutoreleasePool::getInstance()->clear();
        }
        state.counters["screens"] = static_cast<double>(steps);
        state.counters["peak_rss_kb"] = static_cast<double>(peakResidentKb());
        state.counters["peak_rss_growth_kb"] = static_cast<double>(peakResidentKb() - before);
        state.counters["most_pieces"] = static_cast<double>(mostCells);
        state.counters["map_height_pt"] = static_cast<double>(s.contentHeight());
    }
}
// Argument: the number of screens to scroll (0: the whole map, slow: every level
// past the catalogue is drawn and stored by the unlimited levels on first sight).
BENCHMARK(BM_MapScrollWholeMapPeakMemory)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
