/*
 * Gives each test of the extension nodes a clean engine, its own picture folder and a running
 * scene. SetUp empties the shared caches, then puts the new folder ahead of the fixture folder, so
 * a picture written by a test is found before a fixture of the same name. A derived fixture has to
 * call this SetUp before it writes pictures or caches programs.
 */
#pragma once
// The engine fixture with fresh picture caches, the room's fixtures and a
// scratch folder of pictures on the search paths, a running scene entered by
// one frame, and touch injection.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/2d/SpriteFrameCache.h"
#include "engine/events/TouchInjector.h"
#include "engine/renderer/GLProgramCache.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/TextureCache.h"
#include "engine_draw/DrawTestSupport.h"
#include "support/EngineTestFixture.h"

namespace extesions_test {

constexpr float kFrame = 1.f / 60.f;

class ExtensionsTest : public EngineTestFixture {
protected:
    void SetUp() override {
        EngineTestFixture::SetUp();
        engine::TextureCache::resetForTest();
        engine::SpriteFrameCache::resetForTest();
        engine::GLProgramCache::resetForTest();
        engine::TouchInjector::resetForTest();
        engine::Renderer::getInstance()->resetForTest();
        engine::FileUtils::getInstance()->addSearchPath(TEST_SOURCE_DIR "/fixtures");
        // The process id keeps parallel test processes apart and the counter keeps the tests of
        // one process apart. A folder left behind by an earlier process with the same id is
        // deleted first.
        static std::atomic<int> counter{0};
        _pictures = std::filesystem::temp_directory_path() /
                    ("extesions_" + std::to_string(getpid()) + "_" + std::to_string(counter++));
        std::filesystem::remove_all(_pictures);
        std::filesystem::create_directories(_pictures);
        engine::FileUtils::getInstance()->addSearchPath(_pictures.string() + "/", true);
        scene = runningScene();
    }
    void TearDown() override {
        engine::Director::resetForTest();
        engine::TextureCache::resetForTest();
        engine::SpriteFrameCache::resetForTest();
        // The error_code form does not throw, so a folder that can't be deleted doesn't stop the
        // teardown.
        std::error_code ec;
        std::filesystem::remove_all(_pictures, ec);
        EngineTestFixture::TearDown();
    }

    // Writes a 64 × 32 PNG header under each name, first on the search paths.
    void writePictures(std::initializer_list<std::string> names) const {
        for (const std::string& name : names) writeBytes(name, drawtest::kPng64x32);
    }
    void writeBytes(const std::string& name, const drawtest::Bytes& bytes) const {
        std::ofstream out(_pictures / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        out.close();
        // Dropping the cached lookups lets a name that was looked up earlier resolve to the file
        // just written.
        engine::FileUtils::getInstance()->purgeCachedEntries();
    }

    static engine::TouchInjector* touches() { return engine::TouchInjector::getInstance(); }

    engine::Scene* scene = nullptr;

private:
    std::filesystem::path _pictures;
};

}  // namespace extesions_test
