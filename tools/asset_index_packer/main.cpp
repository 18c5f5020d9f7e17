// Builds the packaged asset index "bin/Data/mainData" and the packaged files
// from a plain JSON description:
//   {"packageName": "...",
//    "path": {"<logical name>": {"fileName": "<packaged name>", "source": "<file>"}},
//    "decode": {"<packaged name>": 1}}
// Sources are read relative to the source folder; the index and every file
// that "decode" marks are enciphered with the package's key.
//
// usage: asset_index_packer <description.json> <source folder> <output folder>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "AssetIndexCipher.h"
#include "BigFile.h"
#include "engine/platform/FileUtils.h"
#include "json11/json11.h"

namespace fs = std::filesystem;

namespace {

// Largest description or source file read.
constexpr uint64_t kMaxInputBytes = 64ull * 1024 * 1024;

// Reads a whole input file; false with the reason printed.
bool readWhole(const fs::path& path, std::string& out) {
    std::vector<uint8_t> bytes;
    std::string error = "no such file";
    if (engine::FileUtils::readDiskFile(path.string(), kMaxInputBytes, &bytes, &error) !=
        engine::FileUtils::DiskRead::Ok) {
        std::fprintf(stderr, "asset_index_packer: cannot read %s: %s\n", path.c_str(), error.c_str());
        return false;
    }
    out.assign(bytes.begin(), bytes.end());
    return true;
}

bool writeWhole(const fs::path& path, const std::string& bytes) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    return engine::FileUtils::getInstance()->writeStringToFile(bytes, path.string());
}

void encipher(const std::string& key, std::string& bytes) {
    AssetIndexCipher::crypt(key, reinterpret_cast<uint8_t*>(bytes.data()), bytes.size());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <description.json> <source folder> <output folder>\n", argv[0]);
        return 2;
    }
    const fs::path sourceDir = argv[2];
    const fs::path outDir = argv[3];

    std::string text, error;
    if (!readWhole(argv[1], text)) return 1;
    const json11::Json description = json11::Json::parse(text, error);
    if (!error.empty() || !description["path"].is_object()) {
        std::fprintf(stderr, "asset_index_packer: %s is not a description (%s)\n", argv[1], error.c_str());
        return 1;
    }
    const std::string key = AssetIndexCipher::keyForPackage(description["packageName"].string_value());
    if (key.empty()) {
        std::fprintf(stderr, "asset_index_packer: %s names no packageName to key the cipher\n", argv[1]);
        return 1;
    }
    const json11::Json& decode = description["decode"];

    json11::Json::object pathMap;
    for (const auto& [logical, entry] : description["path"].object_items()) {
        const std::string& packaged = entry["fileName"].string_value();
        if (!BigFile::isPackagedNameSafe(packaged)) {
            std::fprintf(stderr, "asset_index_packer: %s has no usable fileName\n", logical.c_str());
            return 1;
        }
        pathMap[logical] = json11::Json::object{{"fileName", packaged}};
        const std::string& source = entry["source"].string_value();
        if (source.empty()) continue;
        std::string bytes;
        if (!readWhole(sourceDir / source, bytes)) return 1;
        if (!decode[packaged].is_null()) encipher(key, bytes);
        if (!writeWhole(outDir / packaged, bytes)) {
            std::fprintf(stderr, "asset_index_packer: cannot write %s\n", (outDir / packaged).c_str());
            return 1;
        }
    }

    json11::Json::object index{{"path", pathMap}};
    if (decode.is_object()) index["decode"] = decode;
    std::string indexBytes = json11::Json(index).dumpCompact();
    encipher(key, indexBytes);
    if (!writeWhole(outDir / BigFile::kIndexFileName, indexBytes)) {
        std::fprintf(stderr, "asset_index_packer: cannot write the index under %s\n", outDir.c_str());
        return 1;
    }
    return 0;
}
