// The loading screen's frame step: the screen as the home scene shows it while
// the full resource list of the sample data preloads (each frame a preloader
// report reaches the progress bar), in the plain and the welcome variant; and
// the preloader's own cost per entry over that list.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <string>

#include "BenchGame.h"
#include "AsyncProcessProtocol.h"
#include "BenchData.h"
#include "CoreFunc.h"
#include "LaunchProcess.h"
#include "LoadingLayer.h"
#include "MBaseScene.h"
#include "TQSceneMng.h"
#include "engine/2d/Scene.h"
#include "engine/base/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/TextureCache.h"

namespace {

void freshEngine() {
    bench::resetGameAndEngine();
    engine::FileUtils::getInstance()->setPackagedAssetsFolder(bench::sampleDataFolder());
    TQSceneMng::getInstance()->readResConfig();
}

// Every list of "res.json", joined: what the home and game scenes preload.
std::vector<json11::Json> fullResourceList() {
    std::vector<json11::Json> all;
    for (const char* member : {"resListShare", "resListHome", "resListGame"})
        for (json11::Json& name : MBaseScene::collectResourceList(member)) all.push_back(std::move(name));
    return all;
}

// Lets the worker's picture loads land in frames of no time.
void settle(engine::Director* director) {
    for (int i = 0; i < 10000 && engine::TextureCache::getInstance()->pendingAsyncCount() > 0; ++i) {
        director->stepFrame(0.f);
        usleep(50);
    }
}

void loadingScreenFrame(benchmark::State& state, int parallelGroup) {
    freshEngine();
    if (parallelGroup >= 0) CoreFunc::parallelGroupInit({static_cast<uint16_t>(parallelGroup)}, true);
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    LoadingLayer* loading = LoadingLayer::create();
    scene->addChild(loading, 20000);
    loading->playEnter();
    const std::vector<json11::Json> list = fullResourceList();
    if (list.empty() || !loading->getScreen()) {
        state.SkipWithError("sample data not built");
        return;
    }
    // The list preloads (so the caches hold what the real screen's frames see).
    LaunchProcess* process = LaunchProcess::create(nullptr, nullptr);
    process->retain();
    std::vector<json11::Json> copy = list;
    process->startProcesswithJson(copy);
    settle(director);
    if (loading->getVariant() != LoadingLayer::Variant::Plain) {
        loading->onResourceLoadCompleted();
        for (int i = 0; i < 240; ++i) director->stepFrame(1.f / 60.f);  // into the enter show
    }
    float percent = 0.f;
    const float step = 100.f / static_cast<float>(list.size());
    for (auto _ : state) {
        percent = percent >= 100.f ? step : percent + step;
        loading->updateTimerProcess("", percent);
        director->stepFrame(1.f / 60.f);
    }
    state.counters["entries"] = static_cast<double>(list.size());
    state.counters["nodes"] = static_cast<double>(director->getVisitedNodeCount());
    process->release();
    freshEngine();
}

void BM_LoadingScreenFrame_Plain(benchmark::State& state) {
    loadingScreenFrame(state, 2);
}
BENCHMARK(BM_LoadingScreenFrame_Plain)->Unit(benchmark::kMicrosecond);

void BM_LoadingScreenFrame_Welcome(benchmark::State& state) {
    loadingScreenFrame(state, 3);
}
BENCHMARK(BM_LoadingScreenFrame_Welcome)->Unit(benchmark::kMicrosecond);

// The preloader over the full list with the caches warm: start, every entry's
// completion and report, the extra report and completion (frames of no time).
struct Counting : AsyncProcessProtocol {
    int reports = 0;
    bool done = false;
    void updateTimerProcess(const char*, float) override { ++reports; }
    void onComplete() override { done = true; }
};

void BM_PreloaderFullList(benchmark::State& state) {
    freshEngine();
    engine::Director* director = engine::Director::getInstance();
    director->runWithScene(engine::Scene::create());
    const std::vector<json11::Json> list = fullResourceList();
    {
        std::vector<json11::Json> warm = list;
        LaunchProcess* process = LaunchProcess::create(nullptr, nullptr);
        process->retain();
        process->startProcesswithJson(warm);
        settle(director);
        process->release();
    }
    for (auto _ : state) {
        Counting listener;
        LaunchProcess* process = LaunchProcess::create(&listener, nullptr);
        process->retain();
        std::vector<json11::Json> copy = list;
        process->startProcesswithJson(copy);
        settle(director);
        director->stepFrame(0.25f);  // the extra report, 0.2 s after the last entry
        director->stepFrame(0.f);
        if (!listener.done) state.SkipWithError("the list did not complete");
        process->release();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * list.size()));
    freshEngine();
}
BENCHMARK(BM_PreloaderFullList)->Unit(benchmark::kMicrosecond);

}  // namespace
