// The text form of bitmap-font files.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/2d/Label.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::BMFontInfo info;
    std::string error;
    if (engine::parseBMFontText(std::string(reinterpret_cast<const char*>(data), size), info, error)) {
        // Written as a negated comparison so that NaN traps too; lineHeight <= 0 would let it
        // through.
        if (!(info.lineHeight > 0.f)) __builtin_trap();
    }
    return 0;
}
