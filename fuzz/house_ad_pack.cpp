// A house-ad pack from arbitrary bytes, unpacked as a downloaded pack: it is
// unpacked whole into its own folder or refused, and nothing lands beside it.
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include "FuzzScratch.h"
#include "Tool/QuorvidTool.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::setLogEcho(false), true);
    (void)quiet;
    const std::string root = fuzz_scratch::folder("house_ad_pack");
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::remove_all(root + "w", ec);
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setWritablePath(root + "w/");
    const std::string packs = root + "w/houseads/";
    files->createDirectory(packs);
    if (!files->writeDataToFile(data, size, packs + "pack.zip")) return 0;
    QuorvidTool::getInstance()->loadZIP("houseads/pack.zip", "", "pack");
    for (const auto& entry : fs::recursive_directory_iterator(root + "w", ec)) {
        const std::string path = entry.path().string();
        if (path == root + "w/houseads" || path == packs + "pack.zip") continue;
        if (path.compare(0, packs.size() + 4, packs + "pack") != 0) __builtin_trap();
        if (path.size() > packs.size() + 4 && path[packs.size() + 4] != '/') __builtin_trap();
    }
    return 0;
}
