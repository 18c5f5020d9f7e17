#pragma once
// The ad-value code under test: fresh stored settings and singletons per test,
// the engine clock frozen, and a restart that drops every ad-value singleton
// and reads the stored settings back from their file.
#include <string>

#include "QuorvidAd/worth/AdWorthDataUtils.h"
#include "QuorvidAd/worth/AdWorthLogSender.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/UserDefault.h"
#include "json11/json11.h"
#include "support/GameTestFixture.h"

class AdWorthTestFixture : public GameTestFixture {
protected:
    static constexpr double kStartClock = 1798452000.0;

    AdWorthTestFixture() : GameTestFixture("adworth") {}

    void SetUp() override {
        GameTestFixture::SetUp();
        engine::Director::resetForTest();
        engine::Clock::resetForTest();
        engine::Clock::getInstance().setUnixTimeForTest(kStartClock);
    }
    void TearDown() override {
        GameTestFixture::TearDown();
        engine::Director::resetForTest();
        engine::Clock::resetForTest();
    }

    // The process ends and starts again on the same stored settings.
    static void restart() {
        resetAppSingletons();
        engine::UserDefault::resetForTest();
    }

    static engine::UserDefault* store() { return engine::UserDefault::getInstance(); }
    static std::string stored(const std::string& key) { return store()->getStringForKey(key, "<none>"); }
};
