// Zip reader: arbitrary bytes opened as an archive in memory; every entry is
// read under a small size limit, without and with a password (the corpus's
// encrypted archives use it), and its name checked for extraction.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/ZipFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::setLogEcho(false), true);
    (void)quiet;
    auto zip = engine::ZipFile::openBuffer(data, size);
    if (!zip) return 0;
    zip->setMaxEntryBytes(1 << 20);
    std::vector<uint8_t> bytes;
    std::set<std::string> seen;
    for (const auto& entry : zip->entries()) {
        engine::ZipFile::isSafeEntryName(entry.name);
        // A name read back finds its first entry; later duplicates are not checked.
        if (!seen.insert(entry.name).second) continue;
        for (const char* password : {"", "fuzz"}) {
            if (zip->getFileData(entry.name, &bytes, password) && bytes.size() != entry.uncompressedSize)
                __builtin_trap();
        }
    }
    return 0;
}
