#pragma once
// Shared fixture of the player-data tests: a fresh writable folder and stored
// settings per test, a frozen wall clock, every singleton the profile and the
// inventory touch back at its start state, and the custom events counted.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

#include "AppSingletons.h"
#include "components/Social/NamesMgr.h"
#include "components/Statistics/GTUserCustomIntDicMgr.h"
#include "core/gamedata/ItemModule.h"
#include "core/gamedata/MPlayerData.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/Ref.h"
#include "engine/base/UserDefault.h"
#include "engine/events/EventCustom.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/platform/FileUtils.h"

class PlayerDataFixture : public ::testing::Test {
protected:
    // 2026-01-01 00:00:00 UTC.
    static constexpr long kStartTime = 1767225600;

    void SetUp() override {
        char pattern[] = "/tmp/test_playerdata_XXXXXX";
        const char* dir = mkdtemp(pattern);
        ASSERT_NE(dir, nullptr);
        _dir = std::string(dir) + "/";
        resetSingletons();
        engine::FileUtils::resetForTest();
        engine::FileUtils::getInstance()->setWritablePath(_dir + "writable/");
        engine::FileUtils::getInstance()->addSearchPath(TEST_SOURCE_DIR "/fixtures/", true);
        engine::UserDefault::setFilePath(_dir + "UserDefault.xml");
        engine::Clock::resetForTest();
        engine::Clock::getInstance().setUnixTimeForTest(kStartTime);
        srand(1);
        for (const char* name :
             {"CustomEvent_ItemUpdated", "CustomEvent_UserIconUpdated", "CustomEvent_UserNameRenamed",
              "CustomEvent_ColorBlindnessModeChanged", "TOPBAR_INFO_UPDATE"}) {
            auto* listener = engine::EventListenerCustom::create(
                name, [this](engine::EventCustom* event) { ++_events[event->getEventName()]; });
            engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(listener,
                                                                                                     1);
        }
    }

    void TearDown() override {
        resetSingletons();
        engine::AutoreleasePool::getInstance()->clear();
        engine::Director::resetForTest();
        engine::UserDefault::resetForTest();
        engine::Clock::resetForTest();
        engine::FileUtils::getInstance()->removeDirectory(_dir);
        engine::FileUtils::resetForTest();
    }

    static void resetSingletons() {
        MPlayerData::resetForTest();
        ItemModule::resetForTest();
        GameModelController::resetForTest();
        NamesMgr::resetForTest();
        GTUserCustomIntDicMgr::resetForTest();
        resetAppSingletons();
    }

    // A new run of the app: the profile and the inventory load again from disk.
    static void restart() {
        MPlayerData::resetForTest();
        ItemModule::resetForTest();
        engine::UserDefault::resetForTest();
    }

    static void advance(long seconds) {
        engine::Clock::getInstance().advanceWallTime(static_cast<double>(seconds));
    }
    static long now() { return static_cast<long>(engine::Clock::getInstance().unixTimeSeconds()); }

    int events(const std::string& name) const {
        auto found = _events.find(name);
        return found == _events.end() ? 0 : found->second;
    }

    std::string writablePath(const std::string& name) const {
        return engine::FileUtils::getInstance()->getWritablePath() + name;
    }
    bool fileExists(const std::string& name) const {
        return engine::FileUtils::getInstance()->isFileExist(writablePath(name));
    }
    std::string fileBytes(const std::string& name) const {
        return engine::FileUtils::getInstance()->getStringFromFile(writablePath(name));
    }
    void writeFile(const std::string& name, const std::string& bytes) const {
        ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(bytes, writablePath(name)));
    }
    void removeFile(const std::string& name) const {
        engine::FileUtils::getInstance()->removeFile(writablePath(name));
    }

    static engine::UserDefault* settings() { return engine::UserDefault::getInstance(); }
    static std::string progressText() { return settings()->getStringForKey("levelData3", ""); }

    // Bytes from a hex text such as "18 03 28 0c".
    static std::string hex(const std::string& text) {
        std::string bytes;
        for (size_t i = 0; i + 1 < text.size();) {
            if (text[i] == ' ') {
                ++i;
                continue;
            }
            bytes += static_cast<char>(std::stoi(text.substr(i, 2), nullptr, 16));
            i += 2;
        }
        return bytes;
    }

private:
    std::string _dir;
    std::map<std::string, int> _events;
};
