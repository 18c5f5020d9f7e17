/*
 * Finds the format, pixel size and alpha flag of a picture from its first bytes. readImageHeader()
 * clears info, picks a format by signature and passes a reader placed at the very start of the
 * data to that format's function, which skips the signature itself. Each of these fills info only
 * after its last check, so a failure leaves info at its defaults and puts the reason in error.
 * Reads are done in groups with one ok() check after them, before the values are used.
 */
#include "engine/renderer/ImageHeader.h"

#include <cstring>

#include "engine/base/BoundedReader.h"

namespace engine {

namespace {

const uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};

bool sideOk(uint32_t side) {
    // Compared while still unsigned, so a value such as 0x80000000 is refused before the cast to
    // int could make it negative. 16384 passes; 0 and 16385 do not.
    return side > 0 && side <= static_cast<uint32_t>(kMaxImageSide);
}

bool readPng(BoundedReader& in, ImageInfo& info, std::string& error) {
    in.skip(8);
    const uint32_t length = in.u32be();
    const std::string_view type = in.view(4);
    // The comma expression stores the message and then returns false; the same form is used for
    // the failures below.
    if (!in.ok()) return error = "png header is truncated", false;
    if (type != "IHDR" || length != 13) return error = "png does not start with an IHDR chunk", false;
    const uint32_t width = in.u32be();
    const uint32_t height = in.u32be();
    const uint8_t bitDepth = in.u8();
    const uint8_t colorType = in.u8();
    if (!in.ok()) return error = "png IHDR is truncated", false;
    if (!sideOk(width) || !sideOk(height)) return error = "png size out of range", false;
    if (bitDepth == 0 || bitDepth > 16 || colorType > 6) return error = "png pixel layout is invalid", false;
    info.format = ImageInfo::Format::PNG;
    info.width = static_cast<int>(width);
    info.height = static_cast<int>(height);
    // Colour types 4 (grey with alpha) and 6 (RGB with alpha) carry an alpha channel; a
    // transparent palette entry is not looked for.
    info.hasAlpha = colorType == 4 || colorType == 6;
    return true;
}

bool readWebp(BoundedReader& in, ImageInfo& info, std::string& error) {
    in.skip(12);  // "RIFF", size, "WEBP"
    const std::string_view chunk = in.view(4);
    const uint32_t chunkSize = in.u32le();
    if (!in.ok()) return error = "webp header is truncated", false;
    uint32_t width = 0, height = 0;
    bool alpha = false;
    if (chunk == "VP8 ") {
        // The fields read below take 3 + 3 + 2 + 2 = 10 bytes: frame tag, start code, width and
        // height.
        if (chunkSize < 10) return error = "webp VP8 chunk too small", false;
        const uint8_t tag = in.u8();
        in.skip(2);
        const std::string_view start = in.view(3);
        const uint16_t w = in.u16le();
        const uint16_t h = in.u16le();
        if (!in.ok()) return error = "webp VP8 header is truncated", false;
        // A clear lowest bit marks a key frame, the only kind that carries the start code and the
        // size.
        if ((tag & 1) != 0 || start != std::string_view("\x9d\x01\x2a", 3))
            return error = "webp VP8 is not a key frame", false;
        // The top two bits are a scaling hint, not part of the size: 0x4280 gives 0x0280, or 640.
        // A result of 0 is caught by the size check at the end.
        width = w & 0x3FFF;
        height = h & 0x3FFF;
    } else if (chunk == "VP8L") {
        if (chunkSize < 5) return error = "webp VP8L chunk too small", false;
        const uint8_t signature = in.u8();
        const uint32_t bits = in.u32le();
        if (!in.ok()) return error = "webp VP8L header is truncated", false;
        if (signature != 0x2F || (bits >> 29) != 0) return error = "webp VP8L signature is wrong", false;
        // Packed from the low end: 14 bits of width minus one, 14 of height minus one, one alpha
        // bit, three version bits that must be zero. For 640 x 480 without alpha, bits is
        // 0x77C27F: 639 in the low part and 479 above it.
        width = (bits & 0x3FFF) + 1;
        height = ((bits >> 14) & 0x3FFF) + 1;
        alpha = ((bits >> 28) & 1) != 0;
    } else if (chunk == "VP8X") {
        if (chunkSize < 10) return error = "webp VP8X chunk too small", false;
        const uint8_t flags = in.u8();
        in.skip(3);
        const std::string_view w = in.view(3);
        const std::string_view h = in.view(3);
        if (!in.ok()) return error = "webp VP8X header is truncated", false;
        // Little-endian, three bytes. The uint8_t casts stop a signed char from spreading its sign
        // bit: 7F 02 00 gives 639, so a side of 640.
        auto u24 = [](std::string_view b) {
            return uint32_t(uint8_t(b[0])) | uint32_t(uint8_t(b[1])) << 8 | uint32_t(uint8_t(b[2])) << 16;
        };
        width = u24(w) + 1;
        height = u24(h) + 1;
        alpha = (flags & 0x10) != 0;
    } else {
        return error = "webp has no VP8, VP8L or VP8X chunk", false;
    }
    if (!sideOk(width) || !sideOk(height)) return error = "webp size out of range", false;
    info.format = ImageInfo::Format::WEBP;
    info.width = static_cast<int>(width);
    info.height = static_cast<int>(height);
    info.hasAlpha = alpha;
    return true;
}

bool isSofMarker(uint8_t m) {
    // C4, C8 and CC lie inside the range but are not frame headers (C4 holds Huffman tables, CC
    // arithmetic coding settings), so they are skipped like other segments.
    return m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
}

bool readJpeg(BoundedReader& in, ImageInfo& info, std::string& error) {
    in.skip(2);  // SOI
    while (in.ok() && !in.atEnd()) {
        if (in.u8() != 0xFF) return error = "jpeg segment does not start with a marker", false;
        uint8_t marker = in.u8();
        while (in.ok() && marker == 0xFF) marker = in.u8();  // fill bytes
        // Leaving the loop on a failed read leads to the truncated error after it.
        if (!in.ok()) break;
        if (marker == 0xD9 || marker == 0xDA)
            return error = "jpeg has no frame header before its data", false;
        if ((marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) continue;  // no length
        const uint16_t length = in.u16be();
        if (!in.ok()) break;
        // The length counts its own two bytes, so 2 means an empty segment and 16 skips 14 more. A
        // smaller value would wrap around in the unsigned subtraction below.
        if (length < 2) return error = "jpeg segment length is invalid", false;
        if (isSofMarker(marker)) {
            in.skip(1);  // precision
            // JPEG stores the height before the width.
            const uint16_t height = in.u16be();
            const uint16_t width = in.u16be();
            if (!in.ok()) break;
            if (!sideOk(width) || !sideOk(height)) return error = "jpeg size out of range", false;
            info.format = ImageInfo::Format::JPEG;
            info.width = width;
            info.height = height;
            info.hasAlpha = false;
            return true;
        }
        in.skip(length - 2u);
    }
    return error = "jpeg header is truncated", false;
}

}  // namespace

bool readImageHeader(const uint8_t* data, size_t size, ImageInfo& info, std::string& error) {
    info = ImageInfo();
    BoundedReader in(data, size);
    // Each size test comes before its comparison, so short data is never read past its end. In the
    // WebP test, bytes 4 to 7 hold the file size and are not compared.
    if (size >= 8 && std::memcmp(data, kPngSignature, 8) == 0) return readPng(in, info, error);
    if (size >= 12 && std::memcmp(data, "RIFF", 4) == 0 && std::memcmp(data + 8, "WEBP", 4) == 0)
        return readWebp(in, info, error);
    if (size >= 2 && data[0] == 0xFF && data[1] == 0xD8) return readJpeg(in, info, error);
    error = size < 8 ? "too short for a picture header" : "not a png, webp or jpeg picture";
    return false;
}

const char* imageFormatName(ImageInfo::Format format) {
    switch (format) {
        case ImageInfo::Format::PNG:
            return "png";
        case ImageInfo::Format::WEBP:
            return "webp";
        case ImageInfo::Format::JPEG:
            return "jpeg";
        default:
            return "unknown";
    }
}

}  // namespace engine
