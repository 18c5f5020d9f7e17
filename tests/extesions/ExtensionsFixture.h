#pragma once
// A fresh engine with the sample UI files, a running scene entered by one
// frame, touch injection and frame steps of 1/60 s.
#include <gtest/gtest.h>

#include <cstdlib>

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
    }

    static engine::Director* director() { return engine::Director::getInstance(); }
    static engine::TouchInjector* touches() { return engine::TouchInjector::getInstance(); }
    static void stepFrames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) director()->stepFrame(dt);
    }

    engine::Scene* scene = nullptr;
};

}  // namespace extesions_test
