// Picture sizes come from file headers; damaged or hostile headers give none.
#include <gtest/gtest.h>

#include "DrawTestSupport.h"
#include "engine/renderer/ImageHeader.h"

using drawtest::Bytes;
using engine::ImageInfo;

namespace {

// Keeps the first bytes only; keep must not exceed the size.
Bytes truncated(const Bytes& bytes, size_t keep) {
    return Bytes(bytes.begin(), bytes.begin() + long(keep));
}

// Works on its own copy, so the shared headers stay whole. It overwrites in place and never grows
// the data, so the values must fit between the offset and the end.
Bytes patched(Bytes bytes, size_t at, std::initializer_list<uint8_t> values) {
    for (uint8_t v : values) bytes[at++] = v;
    return bytes;
}

struct GoodCase {
    const char* what;
    Bytes bytes;
    ImageInfo::Format format;
    int width, height;
    bool alpha;
};

TEST(ImageHeader, ReadsSizeOfEveryKnownFormat) {
    // Offset 25 in the PNG is the colour type: 8 bytes of signature, 8 of chunk head, 8 of width
    // and height, 1 of bit depth. Type 2 is RGB without alpha.
    const GoodCase cases[] = {
        {"png rgba", drawtest::kPng64x32, ImageInfo::Format::PNG, 64, 32, true},
        {"png rgb", patched(drawtest::kPng64x32, 25, {2}), ImageInfo::Format::PNG, 64, 32, false},
        {"webp lossless", drawtest::kWebpLossless100x50, ImageInfo::Format::WEBP, 100, 50, true},
        {"webp lossy", drawtest::kWebpLossy320x240, ImageInfo::Format::WEBP, 320, 240, false},
        {"webp extended", drawtest::kWebpExtended1000x600, ImageInfo::Format::WEBP, 1000, 600, true},
        {"jpeg after app0", drawtest::kJpeg200x100, ImageInfo::Format::JPEG, 200, 100, false},
    };
    for (const GoodCase& c : cases) {
        ImageInfo info;
        std::string error;
        // Stops at the first format that fails, since the fields mean nothing without a successful
        // read.
        ASSERT_TRUE(engine::readImageHeader(c.bytes.data(), c.bytes.size(), info, error))
            << c.what << ": " << error;
        EXPECT_EQ(info.format, c.format) << c.what;
        EXPECT_EQ(info.width, c.width) << c.what;
        EXPECT_EQ(info.height, c.height) << c.what;
        EXPECT_EQ(info.hasAlpha, c.alpha) << c.what;
    }
}

struct BadCase {
    const char* what;
    Bytes bytes;
};

TEST(ImageHeader, RejectsTruncatedAndHostileHeaders) {
    // Each case breaks one thing in a good header. The lossless cut at 23 leaves 3 of the 5 bytes
    // after the chunk head; the JPEG cut at 20 falls right behind the APP0 segment. A segment
    // length of 1 is impossible, as the length counts its own two bytes.
    const BadCase cases[] = {
        {"empty", {}},
        {"png cut inside IHDR", truncated(drawtest::kPng64x32, 20)},
        {"png signature only", truncated(drawtest::kPng64x32, 8)},
        {"png zero width", patched(drawtest::kPng64x32, 16, {0, 0, 0, 0})},
        {"png width past the limit", patched(drawtest::kPng64x32, 16, {0x7F, 0xFF, 0xFF, 0xFF})},
        {"png first chunk not IHDR", patched(drawtest::kPng64x32, 12, {'I', 'D', 'A', 'T'})},
        {"png IHDR of wrong length", patched(drawtest::kPng64x32, 8, {0, 0, 0, 200})},
        {"png colour type 9", patched(drawtest::kPng64x32, 25, {9})},
        {"webp cut in lossless header", truncated(drawtest::kWebpLossless100x50, 23)},
        {"webp lossless bad signature", patched(drawtest::kWebpLossless100x50, 20, {0x00})},
        {"webp lossy not a key frame", patched(drawtest::kWebpLossy320x240, 20, {0x51})},
        {"webp lossy zero size", patched(drawtest::kWebpLossy320x240, 26, {0, 0, 0, 0})},
        {"webp extended huge canvas", patched(drawtest::kWebpExtended1000x600, 24, {0xFF, 0xFF, 0xFF})},
        {"webp unknown chunk", patched(drawtest::kWebpLossy320x240, 12, {'A', 'L', 'P', 'H'})},
        {"jpeg segment runs past end", patched(drawtest::kJpeg200x100, 4, {0x7F, 0xFF})},
        {"jpeg no frame header", truncated(drawtest::kJpeg200x100, 20)},
        {"jpeg segment length 1", patched(drawtest::kJpeg200x100, 4, {0x00, 0x01})},
        {"not a picture", Bytes{'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}},
    };
    for (const BadCase& c : cases) {
        ImageInfo info;
        // Fresh for each case, so a message found below was written by this call and not by an
        // earlier one.
        std::string error;
        EXPECT_FALSE(engine::readImageHeader(c.bytes.data(), c.bytes.size(), info, error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

}  // namespace
