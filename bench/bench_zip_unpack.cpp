// Unpacking a zip of many tiny entries, as a level update or a house pack
// arrives: what the reader pays per entry beyond inflating it.
#include <benchmark/benchmark.h>
#include <minizip/zip.h>
#include <zlib.h>

#include <cstdlib>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/ZipFile.h"
#include "engine/platform/FileUtils.h"

namespace {

// An archive of `entries` small files under "pack/", in a fresh folder on
// the disk (not /tmp, which may be a memory file system where a sync costs nothing).
std::string prepareArchive(int entries) {
    std::string pattern = std::string(std::getenv("HOME") ? std::getenv("HOME") : ".") + "/bench_zip_XXXXXX";
    const std::string dir = std::string(mkdtemp(pattern.data())) + "/";
    zipFile zf = zipOpen64((dir + "pack.zip").c_str(), APPEND_STATUS_CREATE);
    for (int i = 0; i < entries; ++i) {
        const std::string name = "pack/level_" + std::to_string(i) + ".lvdat";
        const std::string content = "level " + std::to_string(i) + " bytes";
        zip_fileinfo info{};
        zipOpenNewFileInZip64(zf, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                              Z_DEFAULT_COMPRESSION, 0);
        zipWriteInFileInZip(zf, content.data(), static_cast<unsigned>(content.size()));
        zipCloseFileInZip(zf);
    }
    zipClose(zf, nullptr);
    return dir;
}

// One whole unpack into a fresh folder, from open to the last entry placed.
void BM_ZipUnpackTinyEntries(benchmark::State& state) {
    engine::setLogEcho(false);
    const std::string dir = prepareArchive(static_cast<int>(state.range(0)));
    engine::FileUtils* files = engine::FileUtils::getInstance();
    int round = 0;
    for (auto _ : state) {
        const std::string dest = dir + "out" + std::to_string(round++) + "/";
        auto zip = engine::ZipFile::openFile(dir + "pack.zip");
        if (!zip || !zip->extractAll(dest)) state.SkipWithError("unpack failed");
        state.PauseTiming();
        files->removeDirectory(dest);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    files->removeDirectory(dir);
    engine::setLogEcho(true);
}
BENCHMARK(BM_ZipUnpackTinyEntries)->Arg(100)->Arg(4000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
