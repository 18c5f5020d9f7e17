// A whole sample level played headless by the runner's built-in player: the
// level popup's entry, the cloud, the opening sequence, every shot through
// injected touches until the level ends, and the cloud back to the home scene.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "AppSingletons.h"
#include "BenchClock.h"
#include "BenchData.h"
#include "BenchGame.h"
#include "TQSceneMng.h"
#include "TimeModule.h"
#include "app/headless/LevelPlayer.h"
#include "app/headless/SceneRoad.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/TextureCache.h"

namespace {

// The CPU time of each frame of 1/60 s stepped while recording.
std::vector<double> g_frameMicros;
bool g_recordFrames = false;

// The frames of the level in play: from the frame after the first shot's step
// is counted down to the last frame before the result is known.
struct PlayWindow {
    int stepsAtStart = -1;
    bool inPlay = false;
    bool over = false;
    std::vector<double> frameMicros;
    std::vector<double> frameWallMicros;
    size_t nodesVisited = 0;

    void reset() { *this = PlayWindow(); }
    // Before a frame: whether it is one of the level in play.
    bool update() {
        if (over) return false;
        const GameModelController* model = GameModelController::getInstance();
        const bool decided = model->getGameResult() != GameResult_None;
        if (inPlay && decided) {
            inPlay = false;
            over = true;
        } else if (!inPlay && !decided) {
            const int steps = model->getStepNum();
            if (stepsAtStart < 0 && steps > 0)
                stepsAtStart = steps;
            else if (stepsAtStart > 0 && steps < stepsAtStart)
                inPlay = true;
        }
        return inPlay;
    }
};
PlayWindow g_play;

// A frame of 1/60 s, picture loads landed first in frames of no time.
void frame() {
    engine::Director* director = engine::Director::getInstance();
    for (int i = 0; i < 20000 && engine::TextureCache::getInstance()->pendingAsyncCount() > 0; ++i) {
        director->stepFrame(0.f);
        usleep(20);
    }
    if (!g_recordFrames) {
        director->stepFrame(1.f / 60.f);
        return;
    }
    const bool inPlay = g_play.update();
    const double start = bench::threadMicros();
    const double wallStart = bench::wallMicros();
    director->stepFrame(1.f / 60.f);
    g_frameMicros.push_back(bench::threadMicros() - start);
    if (inPlay) {
        g_play.frameMicros.push_back(g_frameMicros.back());
        g_play.frameWallMicros.push_back(bench::wallMicros() - wallStart);
        g_play.nodesVisited += director->getVisitedNodeCount();
    }
}

// The mean, 99th percentile and worst of the recorded frames, and of those of
// the level in play the mean, the worst, the worst in mean frames, the worst
// in wall time and the nodes visited a frame, as counters.
void reportFrames(benchmark::State& state) {
    std::vector<double> sorted = g_frameMicros;
    if (sorted.empty()) return;
    std::sort(sorted.begin(), sorted.end());
    double sum = 0;
    for (double us : sorted) sum += us;
    state.counters["frame_mean_us"] = sum / static_cast<double>(sorted.size());
    state.counters["frame_p99_us"] = sorted[std::min(sorted.size() - 1, sorted.size() * 99 / 100)];
    state.counters["frame_max_us"] = sorted.back();
    if (!g_play.frameMicros.empty()) {
        const double worst = *std::max_element(g_play.frameMicros.begin(), g_play.frameMicros.end());
        state.counters["play_frame_max_us"] = worst;
        state.counters["play_frames"] = static_cast<double>(g_play.frameMicros.size());
        double play = 0;
        for (double us : g_play.frameMicros) play += us;
        const double mean = play / static_cast<double>(g_play.frameMicros.size());
        state.counters["play_frame_mean_us"] = mean;
        state.counters["play_frame_max_in_means"] = mean > 0 ? worst / mean : 0;
        state.counters["play_frame_max_wall_us"] =
            *std::max_element(g_play.frameWallMicros.begin(), g_play.frameWallMicros.end());
        state.counters["play_nodes_visited_mean"] =
            static_cast<double>(g_play.nodesVisited) / static_cast<double>(g_play.frameMicros.size());
    }
}

void BM_WholeLevelPlayedHeadless(benchmark::State& state) {
    bench::resetGameAndEngine();
    char folder[] = "/tmp/bench_level_XXXXXX";
    const char* made = mkdtemp(folder);
    engine::FileUtils::getInstance()->setPackagedAssetsFolder(bench::sampleDataFolder());
    engine::FileUtils::getInstance()->setWritablePath(std::string(made ? made : "/tmp") + "/");
    engine::Clock::getInstance().setUnixTimeForTest(1798452000.0);
    TimeModule::getInstance()->setTimeServerHost("http://127.0.0.1:9");
    TQSceneMng::getInstance()->startGame();
    // The runner's road from the title to the home scene (a new player's
    // title opens level 1 at once, a returning player's waits for its start).
    if (runSceneRoad([] { frame(); }, false) != RoadEnd::Home) {
        state.SkipWithError("the home scene did not come (sample data not built?)");
        return;
    }
    // Level 5 of the samples (a no-buddy level) starts without a lesson; level 8
    // is the largest.
    const int level = static_cast<int>(state.range(0));
    LevelPlayer player(7);
    int shots = 0;
    int won = 0;
    unsigned frames = 0;
    for (auto _ : state) {
        const unsigned before = engine::Director::getInstance()->getTotalFrames();
        g_frameMicros.clear();
        g_play.reset();
        g_recordFrames = true;
        const LevelOutcome outcome = playLevel(level, player, &frame);
        g_recordFrames = false;
        if (!outcome.entered) {
            state.SkipWithError("the level did not start");
            break;
        }
        shots = outcome.shots;
        won += outcome.won;
        frames = engine::Director::getInstance()->getTotalFrames() - before;
    }
    state.counters["shots"] = shots;
    state.counters["frames"] = frames;
    state.counters["won"] = won;  // of the iterations
    reportFrames(state);          // of the last iteration
    resetAppSingletons();
    engine::Director::resetForTest();
    if (made) engine::FileUtils::getInstance()->removeDirectory(std::string(made) + "/");
}
BENCHMARK(BM_WholeLevelPlayedHeadless)
    ->ArgName("level")
    ->Arg(4)
    ->Arg(7)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace
