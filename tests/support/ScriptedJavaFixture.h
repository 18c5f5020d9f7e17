#pragma once
// A game test with the engine's director and clock fresh, the Java side a
// fresh stand-in whose natives run on the engine thread, and the platform
// class's key-value store scripted in memory. Fixtures of a room derive and
// script the Java methods they need.
#include <string>
#include <utility>

#include "QuorvidPlatform.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "platform/HostJavaSide.h"
#include "platform/NativeCallbacks.h"
#include "support/GameTestFixture.h"

class ScriptedJavaFixture : public GameTestFixture {
protected:
    explicit ScriptedJavaFixture(std::string room) : GameTestFixture(std::move(room)) {}

    void SetUp() override {
        GameTestFixture::SetUp();
        engine::Director::resetForTest();
        engine::Clock::resetForTest();
        platform::HostJavaSide::resetForTest();
        platform::NativeCallbacks::resetForTest();
        platform::NativeCallbacks::bindToEngineThread();
        java().installKeyValueStore(QuorvidPlatform::kClassPath);
    }
    void TearDown() override {
        GameTestFixture::TearDown();
        platform::NativeCallbacks::resetForTest();
        platform::HostJavaSide::resetForTest();
        engine::Director::resetForTest();
        engine::Clock::resetForTest();
    }

    static platform::HostJavaSide& java() { return platform::HostJavaSide::getInstance(); }
};
