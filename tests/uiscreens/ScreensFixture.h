#pragma once
// A fresh director, engine clock, audio log and engine switches for every test,
// with frame steps of 1/60 s.
#include <gtest/gtest.h>

#include "engine/2d/Scene.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/EngineConfig.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "uifile/ZUVReader.h"

namespace uiscreens_test {

constexpr float kFrame = 1.f / 60.f;

class ScreensFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::setLogEcho(false);
        engine::Director::resetForTest();
        engine::Clock::resetForTest();
        engine::EngineConfig::resetForTest();
        engine::AudioEngine::resetForTest();
        engine::FileUtils::resetForTest();
        auto* files = engine::FileUtils::getInstance();
        files->setPackagedAssetsFolder(TEST_BUILD_DIR "/data");
        srand(1);
    }
    void TearDown() override {
        engine::AudioEngine::resetForTest();
        engine::Director::resetForTest();
        engine::FileUtils::resetForTest();
    }

    static engine::Director* director() { return engine::Director::getInstance(); }

    static void stepFrames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) director()->stepFrame(dt);
    }
    // Steps whole frames until seconds have passed.
    static void stepSeconds(float seconds) { stepFrames(static_cast<int>(seconds / kFrame + 0.5f)); }

    // A running scene, entered by one frame step.
    static engine::Scene* runningScene() {
        engine::Scene* scene = engine::Scene::create();
        director()->runWithScene(scene);
        director()->stepFrame(0.f);
        return scene;
    }

    // Sounds the game asked the audio engine to play, in order.
    static std::vector<std::string> playedSounds() {
        std::vector<std::string> files;
        for (const auto& call : engine::AudioEngine::getCallLog())
            if (call.op == "play2d") files.push_back(call.file);
        return files;
    }
};

}  // namespace uiscreens_test
