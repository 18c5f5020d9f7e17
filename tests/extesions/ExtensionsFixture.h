#pragma once
// A fresh engine with the sample UI files, a running scene entered by one
// frame, touch injection and frame steps of 1/60 s.
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/2d/Scene.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/EngineConfig.h"
#include "engine/base/Log.h"
#include "engine/events/TouchInjector.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/GLProgramCache.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/TextureCache.h"
#include "engine_draw/DrawTestSupport.h"

namespace extesions_test {

constexpr float kFrame = 1.f / 60.f;

class ExtensionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::setLogEcho(false);
        engine::Director::resetForTest();
        engine::Clock::resetForTest();
        engine::EngineConfig::resetForTest();
        engine::FileUtils::resetForTest();
        engine::TextureCache::resetForTest();
        engine::SpriteFrameCache::resetForTest();
        engine::GLProgramCache::resetForTest();
        engine::TouchInjector::resetForTest();
        engine::Renderer::getInstance()->resetForTest();
        engine::FileUtils::getInstance()->setPackagedAssetsFolder(TEST_BUILD_DIR "/data");
        engine::FileUtils::getInstance()->addSearchPath(TEST_SOURCE_DIR "/fixtures");
        static std::atomic<int> counter{0};
        _pictures = std::filesystem::temp_directory_path() /
                    ("extesions_" + std::to_string(getpid()) + "_" + std::to_string(counter++));
        std::filesystem::remove_all(_pictures);
        std::filesystem::create_directories(_pictures);
        engine::FileUtils::getInstance()->addSearchPath(_pictures.string() + "/", true);
        std::srand(1);
        scene = engine::Scene::create();
        director()->runWithScene(scene);
        director()->stepFrame(0.f);
    }
    void TearDown() override {
        engine::Director::resetForTest();
        engine::TextureCache::resetForTest();
        engine::SpriteFrameCache::resetForTest();
        engine::FileUtils::resetForTest();
        std::error_code ec;
        std::filesystem::remove_all(_pictures, ec);
    }

    // Writes a 64 × 32 PNG header under each name, first on the search paths.
    void writePictures(std::initializer_list<std::string> names) const {
        for (const std::string& name : names) writeBytes(name, drawtest::kPng64x32);
    }
    void writeBytes(const std::string& name, const drawtest::Bytes& bytes) const {
        std::ofstream out(_pictures / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        out.close();
        engine::FileUtils::getInstance()->purgeCachedEntries();
    }

    static engine::Director* director() { return engine::Director::getInstance(); }
    static engine::TouchInjector* touches() { return engine::TouchInjector::getInstance(); }
    static void stepFrames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) director()->stepFrame(dt);
    }

    engine::Scene* scene = nullptr;

private:
    std::filesystem::path _pictures;
};

}  // namespace extesions_test
