#pragma once
// Shared set-up of the drawing tests: a fresh engine, a scratch folder on the
// search paths, and the hand-written picture headers the tests load.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Director.h"
#include "engine/base/EngineConfig.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace drawtest {

using Bytes = std::vector<uint8_t>;

// PNG, 64 x 32, RGBA.
inline const Bytes kPng64x32 = {
    0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A,  // signature
    0,    0,   0,   13,  'I',  'H',  'D',  'R',   // first chunk: IHDR, 13 bytes
    0,    0,   0,   64,  0,    0,    0,    32,    // width 64, height 32
    8,    6,   0,   0,   0,  // 8 bits, colour type 6 (RGBA), deflate, no filter, no interlace
    0,    0,   0,   0,       // chunk CRC (not checked)
};

// WebP lossless (VP8L), 100 x 50, with alpha.
inline const Bytes kWebpLossless100x50 = {
    'R',  'I',  'F',  'F',  26,   0, 0, 0, 'W', 'E', 'B', 'P',  // RIFF container of a WebP
    'V',  'P',  '8',  'L',  14,   0, 0, 0,                      // lossless chunk, 14 bytes
    0x2F, 0x63, 0x40, 0x0C, 0x10,  // signature; width-1 = 99, height-1 = 49, alpha bit
};

// WebP lossy (VP8), 320 x 240.
inline const Bytes kWebpLossy320x240 = {
    'R',  'I',  'F',  'F',  30, 0, 0, 0, 'W', 'E', 'B', 'P',  // RIFF container of a WebP
    'V',  'P',  '8',  ' ',  18, 0, 0, 0,                      // lossy chunk, 18 bytes
    0x50, 0x01, 0x00,                                         // frame tag: key frame (low bit clear)
    0x9D, 0x01, 0x2A,                                         // start code
    0x40, 0x01, 0xF0, 0x00,  // width 320, height 240 (14 bits each, little end)
};

// WebP extended (VP8X), 1000 x 600, with alpha.
inline const Bytes kWebpExtended1000x600 = {
    'R',  'I',  'F',  'F',  22,   0,    0, 0, 'W', 'E', 'B', 'P',  // RIFF container of a WebP
    'V',  'P',  '8',  'X',  10,   0,    0, 0,                      // extended chunk, 10 bytes
    0x10, 0,    0,    0,                                           // flags: alpha; reserved
    0xE7, 0x03, 0x00, 0x57, 0x02, 0x00,  // canvas width-1 = 999, height-1 = 599 (24 bits each)
};

// JPEG, 200 x 100: an APP0 segment, then the baseline frame header.
inline const Bytes kJpeg200x100 = {
    0xFF, 0xD8,              // start of image
    0xFF, 0xE0, 0x00, 0x10,  // APP0, 16 bytes with the length
    'J',  'F',  'I',  'F',  0,    1,    1,    0,    0,    1,
    0,    1,    0,    0,           // JFIF 1.1, no units, density 1:1, no thumbnail
    0xFF, 0xC0, 0x00, 0x11,        // SOF0, 17 bytes
    0x08, 0x00, 0x64, 0x00, 0xC8,  // 8 bits, height 100, width 200
    0x03, 0x01, 0x22, 0x00, 0x02, 0x11, 0x01, 0x03, 0x11, 0x01,  // three components
};

inline std::string fixturesDir() {
    return std::string(TEST_SOURCE_DIR) + "/fixtures/";
}

// A fresh engine, switches at their load-time values, and an empty scratch
// folder first on the search paths (then the fixtures folder).
class DrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::resetForTest();
        engine::FileUtils::resetForTest();
        engine::EngineConfig::resetForTest();
        static std::atomic<int> counter{0};
        // A test that sets up again per case leaves no folder of its last set-up behind.
        if (!_scratch.empty()) {
            std::error_code ec;
            std::filesystem::remove_all(_scratch, ec);
        }
        _scratch = std::filesystem::temp_directory_path() /
                   ("engine_draw_" + std::to_string(getpid()) + "_" + std::to_string(counter++));
        std::filesystem::remove_all(_scratch);
        std::filesystem::create_directories(_scratch);
        auto* files = engine::FileUtils::getInstance();
        files->addSearchPath(fixturesDir());
        files->addSearchPath(scratch(), true);
        files->setWritablePath(scratch() + "writable/");
        std::srand(7);
    }
    void TearDown() override {
        engine::Director::resetForTest();
        engine::FileUtils::resetForTest();
        engine::EngineConfig::resetForTest();
        std::error_code ec;
        std::filesystem::remove_all(_scratch, ec);
    }
    std::string scratch() const { return _scratch.string() + "/"; }
    // Writes bytes to the scratch folder; answers the full path.
    std::string writeFile(const std::string& name, const Bytes& bytes) const {
        const std::filesystem::path path = _scratch / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        engine::FileUtils::getInstance()->purgeCachedEntries();
        return path.string();
    }
    std::string writeText(const std::string& name, const std::string& text) const {
        return writeFile(name, Bytes(text.begin(), text.end()));
    }
    // Steps frames until done() holds (the worker thread gets the processor
    // between frames); false when it never does within the bound.
    template <class Done>
    static bool stepUntil(Done done, int maxFrames = 1000000) {
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (done()) return true;
            engine::Director::getInstance()->stepFrame(1.f / 60.f);
            std::this_thread::yield();
        }
        return done();
    }
    static void stepFrames(int frames, float dt = 1.f / 60.f) {
        for (int i = 0; i < frames; ++i) engine::Director::getInstance()->stepFrame(dt);
    }

private:
    std::filesystem::path _scratch;
};

}  // namespace drawtest
