#pragma once
// Shared fixture of the level-play tests: the game fixture with the sample
// data as packaged assets (the levels, tables and UI files the game ships),
// custom events counted by name, and the stepped engine clock.
#include <map>
#include <string>
#include <vector>

#include "AppSingletons.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/Ref.h"
#include "engine/events/EventCustom.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/platform/FileUtils.h"
#include "support/GameTestFixture.h"

class LevelPlayFixture : public GameTestFixture {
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

    // Records every dispatch of the event, with its int data when it has any.
    void listen(const std::string& name) {
        auto* listener = engine::EventListenerCustom::create(name, [this, name](engine::EventCustom* event) {
            const auto* value = static_cast<const int*>(event->getUserData());
            _events[name].push_back(value ? *value : 0);
        });
        engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(listener, 1);
    }
    std::vector<int> events(const std::string& name) const {
        const auto it = _events.find(name);
        return it == _events.end() ? std::vector<int>{} : it->second;
    }

private:
    std::map<std::string, std::vector<int>> _events;
};
