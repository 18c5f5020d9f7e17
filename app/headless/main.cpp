// Headless runner: drives the engine loop at a fixed 1/60 s step and reports
// what ran.
#include <cstdio>
#include <string>

#include "app/headless/LevelListing.h"
#include "app/headless/RunApp.h"
#include "app/headless/RunnerOptions.h"
#include "engine/2d/Layer.h"
#include "engine/2d/Scene.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/base/Log.h"

namespace {

struct RunSummary {
    unsigned frames = 0;
    double engineTime = 0.0;
    size_t nodesVisited = 0;
};

void setUpView() {
    engine::Director* director = engine::Director::getInstance();
    if (!director->getOpenGLView()) director->setOpenGLView(engine::GLView::create("Bubble"));
    director->getOpenGLView()->setDesignResolutionSize(640.f, 1136.f, engine::ResolutionPolicy::FIXED_WIDTH);
}

void startEmptyScene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::Layer::create());
    engine::Director::getInstance()->runWithScene(scene);
}

// Steps the director frames times at 1/60 s; stops early once it has ended.
RunSummary runFrames(int frames) {
    engine::Director* director = engine::Director::getInstance();
    const float step = 1.f / 60.f;
    director->setAnimationInterval(step);
    RunSummary summary;
    size_t visited = 0;
    for (int i = 0; i < frames && !director->isEnded(); ++i) {
        director->mainLoop();
        visited += director->getVisitedNodeCount();
    }
    summary.frames = director->getTotalFrames();
    summary.engineTime = engine::Clock::getInstance().engineTime();
    summary.nodesVisited = visited;
    return summary;
}

// The report (stdout): the road through the scenes, the launches, and what
// the runner prints itself.
bool isReportLine(const std::string& line) {
    static const char* const kReport[] = {"road: ", "==== launch ", "after launch "};
    for (const char* prefix : kReport)
        if (line.rfind(prefix, 0) == 0) return true;
    return false;
}

// Where a log line goes: a report line to stdout beside the runner's own lines
// (written here, so the log itself echoes it nowhere), an error to stderr, the
// rest to stderr with --verbose, else nowhere.
bool echoOnStderr(const std::string& line, bool error, bool verbose) {
    if (error) return true;
    if (isReportLine(line)) {
        std::printf("%s\n", line.c_str());
        return false;
    }
    return verbose;
}

}  // namespace

int main(int argc, char** argv) {
    // Line by line, so the report keeps its order beside stderr in one file.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    RunnerOptions options;
    std::string error;
    if (!readRunnerOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "game_headless: %s\n(game_headless --help lists every option)\n", error.c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(runnerHelpText().c_str(), stdout);
        return 0;
    }
    if (!checkRunnerPaths(options, error)) {
        std::fprintf(stderr, "game_headless: %s\n", error.c_str());
        return 2;
    }
    const bool verbose = options.verbose;
    engine::setLogEchoFilter(
        [verbose](const std::string& line, bool error) { return echoOnStderr(line, error, verbose); });
    if (options.listLevels) return runLevelListing(options.dataDir, options.group, stdout);
    if (options.printLevel >= 0)
        return runLevelPrint(options.dataDir, options.group, options.printLevel, options.seed, stdout);
    if (!options.dataDir.empty()) {
        // The game's launch order on the sample data, once per launch.
        options.app.dataDir = options.dataDir;
        options.app.frames = options.frames;
        options.app.seed = options.seed;
        const int rc = runApp(options.app);
        std::printf("frames: %u\nengine time: %.3f s\n", appTimedFrames(), engine::Clock::getInstance().engineTime());
        return rc;
    }
    setUpView();
    startEmptyScene();
    const RunSummary summary = runFrames(options.frames);
    std::printf("frames: %u\nengine time: %.3f s\nnodes visited: %zu\n", summary.frames, summary.engineTime,
                summary.nodesVisited);
    return 0;
}
