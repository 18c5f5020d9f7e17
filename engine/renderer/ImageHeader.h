#pragma once
// Reads the pixel size of a picture from its file header, without decoding
// pixels: PNG (IHDR), WebP (VP8, VP8L, VP8X) and JPEG (start-of-frame).
#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {

struct ImageInfo {
    enum class Format { UNKNOWN, PNG, WEBP, JPEG };
    Format format = Format::UNKNOWN;
    int width = 0;
    int height = 0;
    bool hasAlpha = false;
};

// Largest side accepted from a header; bigger is treated as hostile.
constexpr int kMaxImageSide = 16384;

// True with info filled when the bytes begin with a well-formed header of a
// known format; false with a short reason in error otherwise.
bool readImageHeader(const uint8_t* data, size_t size, ImageInfo& info, std::string& error);

const char* imageFormatName(ImageInfo::Format format);

}  // namespace engine
