// The asset-package index from arbitrary (deciphered) bytes: loading it and
// every lookup through it.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "AssetIndexCipher.h"
#include "BigFile.h"
#include "FuzzScratch.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "platform/HostJavaSide.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const char kPackage[] = "com.quorvid.fuzz";
    static const std::string folder = fuzz_scratch::folder("asset_index");
    engine::setLogEcho(false);
    engine::LogCapture quiet;
    // Must name the same package as the crypt() call below, and be in place before the index is
    // loaded.
    platform::HostJavaSide::getInstance().setAnswer("a/a/a/platform", "getPackageName",
                                                    platform::JavaValue(std::string(kPackage)));
    BigFile::resetForTest();
    auto* files = engine::FileUtils::getInstance();
    files->setPackagedAssetsFolder(folder);
    files->createDirectory(folder + "bin/Data/");
    std::string bytes(reinterpret_cast<const char*>(data), size);
    // The input is put through the cipher first, so that the loader's own pass gives back the
    // fuzzer's bytes as the index text.
    AssetIndexCipher::crypt(kPackage, reinterpret_cast<uint8_t*>(bytes.data()), bytes.size());
    files->writeStringToFile(bytes, folder + BigFile::kIndexFileName);
    // The folder and file names are the same for every input, so lookups remembered from the
    // previous one are dropped.
    files->purgeCachedEntries();

    BigFile* index = BigFile::getInstance();
    for (const char* name : {"ui/a.png", "a", "", "p/7f.bin", "x/y/z.cfg"}) {
        // Fresh strings for each name, since the lookup takes both as variables it can rewrite;
        // needDecode() then gets the joined result.
        std::string dir = "assets/", file = name;
        index->targetFileNameFromDirAndFile(dir, file);
        index->needDecode(dir + file);
        files->getStringFromFile(name);
    }
    // Asks for the names the index itself lists, which the fixed names above would seldom hit.
    for (const auto& [logical, entry] : index->getPathMap().object_items()) {
        std::string dir = "assets/", file = logical;
        index->targetFileNameFromDirAndFile(dir, file);
        (void)entry;
    }
    BigFile::resetForTest();
    return 0;
}
