// Stored settings and file lookups: the costs the game pays on every set.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "engine/base/UserDefault.h"
#include "engine/platform/FileUtils.h"

namespace {

// A store of `keys` entries in a fresh temporary folder.
std::string prepareStore(int keys) {
    char pattern[] = "/tmp/bench_engine_io_XXXXXX";
    const std::string dir = std::string(mkdtemp(pattern)) + "/";
    engine::FileUtils::resetForTest();
    engine::FileUtils::getInstance()->setWritablePath(dir);
    engine::UserDefault::resetForTest();
    engine::UserDefault::setFilePath("");
    engine::UserDefault* ud = engine::UserDefault::getInstance();
    for (int i = 0; i < keys; ++i)
        ud->setStringForKey("UserData_key_" + std::to_string(i), "value " + std::to_string(i));
    return dir;
}

void cleanUp(const std::string& dir) {
    engine::UserDefault::resetForTest();
    engine::FileUtils::getInstance()->removeDirectory(dir);
}

// One set (which writes the whole store atomically: temp file, fsync, rename).
void BM_StoredSettingsSetAndFlush(benchmark::State& state) {
    const std::string dir = prepareStore(static_cast<int>(state.range(0)));
    engine::UserDefault* ud = engine::UserDefault::getInstance();
    int n = 0;
    for (auto _ : state) ud->setIntegerForKey("UserData_ConLoginDays", ++n);
    state.SetItemsProcessed(state.iterations());
    cleanUp(dir);
}
BENCHMARK(BM_StoredSettingsSetAndFlush)->Arg(10)->Arg(200)->Unit(benchmark::kMicrosecond);

// A read of a stored value (no disk access).
void BM_StoredSettingsGet(benchmark::State& state) {
    const std::string dir = prepareStore(200);
    engine::UserDefault* ud = engine::UserDefault::getInstance();
    for (auto _ : state) benchmark::DoNotOptimize(ud->getStringForKey("UserData_key_100"));
    cleanUp(dir);
}
BENCHMARK(BM_StoredSettingsGet);

// A name resolved along the search paths, once cached.
void BM_FullPathForFilenameCached(benchmark::State& state) {
    const std::string dir = prepareStore(0);
    engine::FileUtils* fu = engine::FileUtils::getInstance();
    fu->writeStringToFile("x", dir + "a.png");
    fu->setSearchPaths({"hd", "small", dir});
    fu->fullPathForFilename("a.png");
    for (auto _ : state) benchmark::DoNotOptimize(fu->fullPathForFilename("a.png"));
    cleanUp(dir);
}
BENCHMARK(BM_FullPathForFilenameCached);

}  // namespace
