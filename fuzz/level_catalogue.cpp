// The level catalogue from arbitrary bytes: a group table ("levels_group.cfg"
// text) up to the first zero byte, then the catalogue's plain protobuf bytes,
// stored scrambled as "level.lvbi". Every lookup must stay in bounds.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "ConfigMgr.h"
#include "FuzzScratch.h"
#include "core/gamedata/LevelFileScramble.h"
#include "core/gamedata/MLevelData.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

// Splits the input into two files, writes them to a scratch folder that is the only search path,
// and lets MLevelData read them back through its normal lookups. State kept from the previous
// input is dropped between the writing and the first lookup, so each answer comes from the current
// bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::setLogEcho(false);
    engine::LogCapture quiet;
    auto* files = engine::FileUtils::getInstance();
    static const std::string folder = fuzz_scratch::folder("level_catalogue");
    static const bool ready = [] {
        engine::FileUtils::getInstance()->createDirectory(folder);
        engine::FileUtils::getInstance()->setSearchPaths({folder});
        return true;
    }();
    (void)ready;

    // The zero byte belongs to neither part: six bytes "1,2", zero, "AB" give a table of 3 and a
    // catalogue of 6 - 3 - 1 = 2. Without a zero the catalogue is empty.
    const uint8_t* zero = static_cast<const uint8_t*>(std::memchr(data, 0, size));
    const size_t tableSize = zero ? static_cast<size_t>(zero - data) : size;
    const std::string table = "id-int32,base-string,additional-string\n" +
                              std::string(reinterpret_cast<const char*>(data), tableSize);
    std::string catalogue =
        zero ? std::string(reinterpret_cast<const char*>(zero + 1), size - tableSize - 1) : "";
    LevelFileScramble::apply(catalogue);
    files->writeStringToFile(table, folder + "levels_group.cfg");
    files->writeStringToFile(catalogue, folder + "level.lvbi");
    files->purgeCachedEntries();

    ConfigMgr::resetForTest();
    MLevelData::resetForTest();
    MLevelData* levels = MLevelData::getInstance();
    for (const int group : {0, 1, 14, 18}) {
        const int count = levels->getLevelCount(group);
        // Starts one below the first index and ends one past the last: a count of 3 tries -1 to 3.
        // The cap of 64 bounds the work for a large count.
        for (int i = -1; i <= count && i < 64; ++i) {
            const int id = levels->getLevelNamedId(group, i);
            // Only the upper bound is checked; a negative id passes and goes on to getLevelName,
            // which has to cope with it.
            if (id >= levels->getCatalogueSize()) __builtin_trap();
            levels->getLevelMode(group, i);
            levels->getLevelName(id);
        }
    }
    return 0;
}
