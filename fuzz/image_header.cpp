// Picture headers (PNG, WebP, JPEG) from outside bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/renderer/ImageHeader.h"

// Traps when a header that readImageHeader accepts gives a width or height outside 1 to
// engine::kMaxImageSide; for refused bytes neither info nor error is read.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::ImageInfo info;
    std::string error;
    if (engine::readImageHeader(data, size, info, error)) {
        if (info.width <= 0 || info.height <= 0 || info.width > engine::kMaxImageSide ||
            info.height > engine::kMaxImageSide)
            __builtin_trap();
    }
    return 0;
}
