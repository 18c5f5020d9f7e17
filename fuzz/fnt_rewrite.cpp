// The bitmap-font rewrite of picture scaling, on any text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "CompressPictureUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string out = CompressPictureUtils::rewriteFntText(text, 0.55f);
    // Every line written ends with a line break, and no line appears from nowhere.
    if (!out.empty() && out.back() != '\n') __builtin_trap();
    size_t inLines = 0, outLines = 0;
    for (char c : text) inLines += c == '\n';
    for (char c : out) outLines += c == '\n';
    if (inLines != outLines) __builtin_trap();
    return 0;
}
