#pragma once
// Shared fixture of the level-play tests: the game fixture with the sample
// data as packaged assets (the levels, tables and UI files the game ships),
// custom events recorded by name, and the stepped engine clock.
#include <map>
#include <string>
#include <vector>

#include "AppSingletons.h"
#include "EventRecorder.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/Ref.h"
#include "engine/events/EventCustom.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/platform/FileUtils.h"
#include "support/GameTestFixture.h"

class LevelPlayFixture : public GameTestFixture, protected EventRecorder {
protected:
    LevelPlayFixture() : GameTestFixture("levelplay") {}
    void SetUp() override {
        GameTestFixture::SetUp();
        engine::FileUtils::getInstance()->setPackagedAssetsFolder(TEST_BUILD_DIR "/data");
        engine::Clock::resetForTest();
    }
    void TearDown() override {
        resetAppSingletons();
        engine::AutoreleasePool::getInstance()->clear();
        engine::Director::resetForTest();
        engine::Clock::resetForTest();
        GameTestFixture::TearDown();
    }
};
