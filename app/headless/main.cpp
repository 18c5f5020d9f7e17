// Headless runner: drives the engine loop at a fixed 1/60 s step and reports
// what ran.
#include <cstdio>
#include <cstring>
#include <string>

#include "app/headless/LevelListing.h"
#include "app/headless/RunApp.h"
#include "engine/2d/Layer.h"
#include "engine/2d/Scene.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/base/Log.h"

namespace {

struct RunnerOptions {
    int frames = 120;
    std::string dataDir;  // with a data folder the game itself is launched
    AppRunOptions app;
    bool listLevels = false;
    int printLevel = -1;  // a level index to print instead of running
    int group = 0;
    unsigned seed = 1;
    bool verbose = false;  // every log line, not only the road and the errors
};

struct RunSummary {
    unsigned frames = 0;
    double engineTime = 0.0;
    size_t nodesVisited = 0;
};

bool parseOptions(int argc, char** argv, RunnerOptions& options) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
            long long n = 0;
            if (!readNumberArgument(argv[++i], 0, 100000000, n)) {
                engine::logError("headless runner: bad frame count '%s'", argv[i]);
                return false;
            }
            options.frames = static_cast<int>(n);
        } else if (std::strcmp(argv[i], "--data") == 0 && i + 1 < argc) {
            options.dataDir = argv[++i];
        } else if (std::strcmp(argv[i], "--verbose") == 0) {
            options.verbose = true;
        } else if (std::strcmp(argv[i], "--list-levels") == 0) {
            options.listLevels = true;
        } else if ((std::strcmp(argv[i], "--print-level") == 0 || std::strcmp(argv[i], "--group") == 0 ||
                    std::strcmp(argv[i], "--seed") == 0) &&
                   i + 1 < argc) {
            const char* flag = argv[i];
            long long n = 0;
            if (!readNumberArgument(argv[++i], 0, 1000000000, n)) {
                engine::logError("headless runner: bad value for %s '%s'", flag, argv[i]);
                return false;
            }
            if (flag[2] == 'p')
                options.printLevel = static_cast<int>(n);
            else if (flag[2] == 'g')
                options.group = static_cast<int>(n);
            else
                options.seed = static_cast<unsigned>(n);
        } else if (const int used = parseAppRunOption(argc, argv, i, options.app); used > 0) {
            i += used - 1;
        } else {
            engine::logError("headless runner: %s argument '%s'", used < 0 ? "bad value for" : "unknown", argv[i]);
            return false;
        }
    }
    return true;
}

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

// What a person reads by default: the road through the scenes and the
// launches, the errors; the rest of the log only with --verbose.
bool isDefaultLogLine(const std::string& line, bool error) {
    static const char* const kShown[] = {"road: ", "==== launch ", "after launch "};
    if (error) return true;
    for (const char* prefix : kShown)
        if (line.rfind(prefix, 0) == 0) return true;
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    RunnerOptions options;
    const bool parsed = parseOptions(argc, argv, options);
    if (!options.verbose) engine::setLogEchoFilter(isDefaultLogLine);
    if (!parsed) {
        std::fprintf(stderr,
                     "usage: game_headless [--frames N] [--data DIR [--launches N] [--small-device]"
                     " [--writable DIR] [--lang CODE]] [--list-levels | --print-level N [--seed S]]"
                     " [--group G] [--verbose]\n");
        return 2;
    }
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
