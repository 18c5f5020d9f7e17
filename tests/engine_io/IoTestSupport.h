#pragma once
// Shared fixture of the engine I/O tests: a fresh temporary folder per test
// holding the packaged assets ("assets/") and the writable folder, and every
// I/O singleton back to its start state.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/EngineConfig.h"
#include "engine/base/UserDefault.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/FileUtils.h"

// Property lists of `depth` containers nested in one another.
// XML: arrays, or dictionaries (each holding the next under key "k").
inline std::string nestedXmlPlist(size_t depth, bool dicts = false) {
    std::string open = dicts ? "<dict><key>k</key>" : "<array>";
    std::string close = dicts ? "</dict>" : "</array>";
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">";
    text.reserve(text.size() + depth * (open.size() + close.size()) + 16);
    for (size_t i = 0; i < depth; ++i) text += open;
    if (dicts) text += "<integer>1</integer>";
    for (size_t i = 0; i < depth; ++i) text += close;
    return text + "</plist>";
}
// Binary: object i is an array holding object i+1 (twice when shared); the
// last holds nothing, or (cycle) object 0 again.
inline std::string nestedBinaryPlist(uint32_t depth, bool cycle = false, bool shared = false) {
    auto be = [](std::string* out, uint64_t v, int bytes) {
        for (int b = bytes - 1; b >= 0; --b) out->push_back(static_cast<char>((v >> (8 * b)) & 0xff));
    };
    std::string bin = "bplist00";
    std::vector<uint64_t> offsets;
    for (uint32_t i = 0; i < depth; ++i) {
        offsets.push_back(bin.size());
        const bool last = i + 1 == depth;
        if (last && !cycle) {
            bin.push_back('\xa0');
        } else {
            bin.push_back(shared ? '\xa2' : '\xa1');
            for (int k = 0; k < (shared ? 2 : 1); ++k) be(&bin, last ? 0 : i + 1, 4);
        }
    }
    const uint64_t table = bin.size();
    for (uint64_t off : offsets) be(&bin, off, 4);
    bin.append(6, '\0');
    bin.push_back(4);  // offset size
    bin.push_back(4);  // reference size
    be(&bin, depth, 8);
    be(&bin, 0, 8);  // top object
    be(&bin, table, 8);
    return bin;
}

class IoTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/test_engine_io_XXXXXX";
        const char* dir = mkdtemp(pattern);
        ASSERT_NE(dir, nullptr);
        _dir = std::string(dir) + "/";
        engine::HttpClient::resetForTest();
        engine::Director::resetForTest();
        engine::Clock::resetForTest();
        engine::EngineConfig::resetForTest();
        engine::AudioEngine::resetForTest();
        engine::FileUtils::resetForTest();
        engine::FileUtils* fu = engine::FileUtils::getInstance();
        fu->setPackagedAssetsFolder(_dir + "package");
        fu->setWritablePath(_dir + "writable/");
        fu->createDirectory(_dir + "package");
        engine::UserDefault::resetForTest();
        engine::UserDefault::setFilePath("");
    }
    void TearDown() override {
        engine::HttpClient::resetForTest();
        engine::UserDefault::resetForTest();
        engine::AudioEngine::resetForTest();
        engine::Director::resetForTest();
        engine::FileUtils::getInstance()->removeDirectory(_dir);
        engine::FileUtils::resetForTest();
    }

    // Disk folder that stands for the package's "assets/".
    std::string packageDir() const { return _dir + "package/"; }
    std::string writable() const { return engine::FileUtils::getInstance()->getWritablePath(); }
    std::string tempDir() const { return _dir; }

    // Writes a file below the package folder (creating its folders).
    void putAsset(const std::string& name, const std::string& bytes) const {
        putFile(packageDir() + name, bytes);
    }
    static void putFile(const std::string& path, const std::string& bytes) {
        engine::FileUtils::getInstance()->createDirectory(path.substr(0, path.find_last_of('/') + 1));
        std::ofstream out(path, std::ios::binary);
        out << bytes;
    }
    static std::string readDisk(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

private:
    std::string _dir;
};
