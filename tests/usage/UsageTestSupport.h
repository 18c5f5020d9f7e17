#pragma once
// Usage tracking under test: the platform class's key-value store scripted in
// memory, the engine's stored settings in the test's folder, the device clock
// frozen at a chosen second and moved only by the test or the frame steps,
// and every singleton fresh.
#include <cstdint>
#include <string>

#include "QuorvidFile.h"
#include "QuorvidPlatform.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/UserDefault.h"
#include "platform/HostJavaSide.h"
#include "platform/NativeCallbacks.h"
#include "support/ScriptedJavaFixture.h"

class UsageTestFixture : public ScriptedJavaFixture {
protected:
    // 2026-12-28 00:00:00 UTC, the start of a UTC day.
    static constexpr int64_t kDayStart = 1798416000;
    static constexpr int64_t kDay = 86400;

    UsageTestFixture() : ScriptedJavaFixture("usage") {}

    void SetUp() override {
        ScriptedJavaFixture::SetUp();
        java().setAnswer(QuorvidPlatform::kClassPath, "getTotalMemory", platform::JavaValue(int32_t{3072}));
        setClock(kDayStart);
    }

    static void setClock(int64_t second) { engine::Clock::getInstance().setUnixTimeForTest(double(second)); }
    static int64_t clock() { return engine::Clock::getInstance().unixTimeSeconds(); }
    // The first launch of the installation happens now.
    static void firstLaunchNow() {
        QuorvidFile::getInstance()->saveCurTimeToFirstLaunchSec();
        QuorvidFile::getInstance()->saveCurTimeToFirstLaunchMin();
    }
    // A new run on the same installation: both stores stay, every cache goes.
    static void relaunch() {
        resetAppSingletons();
        engine::UserDefault::resetForTest();
        engine::Director::resetForTest();
    }
    // Engine time (and the device clock with it) in frames of frameSeconds.
    static void step(int seconds, int frameSeconds = 1) {
        for (int i = 0; i < seconds; i += frameSeconds)
            engine::Director::getInstance()->stepFrame(static_cast<float>(frameSeconds));
    }
    static std::string stored(const std::string& key) { return QuorvidPlatform::getStringForKey(key); }
    static int storedInt(const std::string& key) { return QuorvidPlatform::getIntForKey(key, -99); }
};
