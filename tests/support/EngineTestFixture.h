#pragma once
// Base of the engine-level node and screen fixtures: a fresh director, engine
// clock, engine switches and file search with the built sample data as the
// package, rand() seeded, and frame steps of 1/60 s.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/2d/Scene.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/EngineConfig.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

class EngineTestFixture : public ::testing::Test {
protected:
    static constexpr float kFrameStep = 1.f / 60.f;

    void SetUp() override {
        engine::setLogEcho(false);
        engine::Director::resetForTest();
        engine::Clock::resetForTest();
        engine::EngineConfig::resetForTest();
        engine::FileUtils::resetForTest();
        engine::FileUtils::getInstance()->setPackagedAssetsFolder(TEST_BUILD_DIR "/data");
        std::srand(1);
    }
    void TearDown() override {
        engine::Director::resetForTest();
        engine::FileUtils::resetForTest();
    }

    static engine::Director* director() { return engine::Director::getInstance(); }
    static void stepFrames(int n, float dt = kFrameStep) {
        for (int i = 0; i < n; ++i) director()->stepFrame(dt);
    }
    // A running scene, entered by one frame step.
    static engine::Scene* runningScene() {
        engine::Scene* scene = engine::Scene::create();
        director()->runWithScene(scene);
        director()->stepFrame(0.f);
        return scene;
    }
};
