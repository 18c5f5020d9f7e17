#pragma once
// Shared fixture of the engine I/O tests: a fresh temporary folder per test
// holding the packaged assets ("assets/") and the writable folder, and every
// I/O singleton back to its start state.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/audio/AudioEngine.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/EngineConfig.h"
#include "engine/base/UserDefault.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/FileUtils.h"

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
