#pragma once
// The engine fixture with a fresh audio log for every test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "support/EngineTestFixture.h"
#include "uifile/ZUVReader.h"

namespace uiscreens_test {

constexpr float kFrame = 1.f / 60.f;

class ScreensFixture : public EngineTestFixture {
protected:
    void SetUp() override {
        EngineTestFixture::SetUp();
        engine::AudioEngine::resetForTest();
    }
    void TearDown() override {
        engine::AudioEngine::resetForTest();
        EngineTestFixture::TearDown();
    }

    // Steps whole frames until seconds have passed.
    static void stepSeconds(float seconds) { stepFrames(static_cast<int>(seconds / kFrame + 0.5f)); }

    // Sounds the game asked the audio engine to play, in order.
    static std::vector<std::string> playedSounds() {
        std::vector<std::string> files;
        for (const auto& call : engine::AudioEngine::getCallLog())
            if (call.op == "play2d") files.push_back(call.file);
        return files;
    }
};

}  // namespace uiscreens_test
