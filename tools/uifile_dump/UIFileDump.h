#pragma once
// Prints a ".zuvream" file as the JSON description the UI-file writer reads:
// header, string cache, sequences and the node tree with raw property values.
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace uifile_tool {

struct DumpResult {
    std::string json;
    // Every class name of the node records, for loaders of unknown classes.
    std::set<std::string> classNames;
    // Texture properties read as one frame name (the frame must exist when
    // the game reads the file).
    std::set<std::string> textureFrames;
    std::string error;
};

// frameExists says whether a Texture property's first name resolves to a
// frame (then the file holds no second name). False with result.error set
// when the file does not read.
bool dumpUIFile(const std::vector<uint8_t>& bytes, const std::function<bool(const std::string&)>& frameExists,
                DumpResult* result);

}  // namespace uifile_tool
