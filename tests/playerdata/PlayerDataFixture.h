/*
 * Gives each player-data test a known starting state and takes it apart again afterwards. SetUp
 * resets the names list, runs the base fixture, freezes the clock at kStartTime and registers
 * counting listeners whose totals events() returns. The file helpers work in the writable folder;
 * those that read or delete drain the write queue first, so a test sees the saves made so far.
 * restart() drops the loaded singletons in the middle of a test, and pointers taken before it must
 * be fetched again.
 */
#pragma once
// Shared fixture of the player-data tests: the game fixture with a frozen wall
// clock, the names list reset as well, and the custom events counted.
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
#include "engine/platform/FileWriteQueue.h"
#include "support/GameTestFixture.h"

class PlayerDataFixture : public GameTestFixture {
protected:
    // 2026-01-01 00:00:00 UTC.
    static constexpr long kStartTime = 1767225600;

    PlayerDataFixture() : GameTestFixture("playerdata") {}
    void SetUp() override {
        NamesMgr::resetForTest();
        GameTestFixture::SetUp();
        engine::FileUtils::getInstance()->addSearchPath(TEST_SOURCE_DIR "/fixtures/", true);
        engine::Clock::resetForTest();
        // Set after the reset, which would otherwise discard it. From here the tests move the time
        // with advance().
        engine::Clock::getInstance().setUnixTimeForTest(kStartTime);
        // Events outside this list are not counted, so events() returns 0 for them even if they
        // were sent.
        for (const char* name :
             {"CustomEvent_ItemUpdated", "CustomEvent_UserIconUpdated", "CustomEvent_UserNameRenamed",
              "CustomEvent_ColorBlindnessModeChanged", "TOPBAR_INFO_UPDATE"}) {
            // The callback keeps a plain pointer to the fixture, so it must not run once the
            // fixture is gone. TearDown resets the Director through which the listener was
            // registered.
            auto* listener = engine::EventListenerCustom::create(
                name, [this](engine::EventCustom* event) { ++_events[event->getEventName()]; });
            engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(listener,
                                                                                                     1);
        }
    }

    void TearDown() override {
        NamesMgr::resetForTest();
        resetAppSingletons();
        engine::AutoreleasePool::getInstance()->clear();
        engine::Director::resetForTest();
        engine::Clock::resetForTest();
        GameTestFixture::TearDown();
    }

    // A new run of the app: the profile and the inventory load again from disk.
    static void restart() {
        // Event counts, the clock and the game model carry on across a restart.
        MPlayerData::resetForTest();
        ItemModule::resetForTest();
        engine::UserDefault::resetForTest();
    }

    static void advance(long seconds) {
        engine::Clock::getInstance().advanceWallTime(static_cast<double>(seconds));
    }
    static long now() { return static_cast<long>(engine::Clock::getInstance().unixTimeSeconds()); }

    int events(const std::string& name) const {
        // Looked up with find because operator[] would insert an entry and cannot be used in a
        // const method.
        auto found = _events.find(name);
        return found == _events.end() ? 0 : found->second;
    }

    // The writable folder as the saves handed over so far leave it.
    bool fileExists(const std::string& name) const {
        engine::FileWriteQueue::shared().drain();
        return engine::FileUtils::getInstance()->isFileExist(writablePath(name));
    }
    std::string fileBytes(const std::string& name) const {
        engine::FileWriteQueue::shared().drain();
        return engine::FileUtils::getInstance()->getStringFromFile(writablePath(name));
    }
    // Returns void because ASSERT_TRUE needs that. A failed write leaves this helper, but the
    // calling test goes on.
    void writeFile(const std::string& name, const std::string& bytes) const {
        ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(bytes, writablePath(name)));
    }
    void removeFile(const std::string& name) const {
        // Without the drain, a save still in the queue could create the file again after it was
        // removed.
        engine::FileWriteQueue::shared().drain();
        engine::FileUtils::getInstance()->removeFile(writablePath(name));
    }

    static engine::UserDefault* settings() { return engine::UserDefault::getInstance(); }
    static std::string progressText() { return settings()->getStringForKey("levelData3", ""); }

    // Bytes from a hex text such as "18 03 28 0c".
    static std::string hex(const std::string& text) {
        std::string bytes;
        // For "18 03", index 0 gives byte 0x18, index 2 is a skipped space and index 3 gives 0x03.
        // Testing i + 1 keeps an empty text in range and drops a lone last digit.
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
    std::map<std::string, int> _events;
};
