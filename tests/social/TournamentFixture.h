#pragma once
// The star tournament's tests: the game fixture on the sample data (its name
// lists), a stepped device clock that the server time follows, and a profile
// whose last level is chosen.
#include <set>
#include <string>

#include "CoreFunc.h"
#include "TimeModule.h"
#include "components/Social/LeaderboardModule.h"
#include "components/Social/LeaderboardRecord.h"
#include "components/Social/NamesMgr.h"
#include "core/gamedata/ItemModule.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/base/Clock.h"
#include "engine/platform/FileUtils.h"
#include "support/GameTestFixture.h"

class TournamentFixture : public GameTestFixture {
protected:
    // Wednesday 2026-01-07 10:00:00 UTC.
    static constexpr int64_t kStart = 1767780000;

    TournamentFixture() : GameTestFixture("social") {}
    void SetUp() override {
        GameTestFixture::SetUp();
        engine::FileUtils::getInstance()->setPackagedAssetsFolder(TEST_BUILD_DIR "/data");
        engine::Clock::resetForTest();
        moveTo(kStart);
    }
    void TearDown() override {
        engine::Clock::resetForTest();
        GameTestFixture::TearDown();
    }

    // The device clock and a server reply at t.
    static void moveTo(int64_t t) {
        engine::Clock::getInstance().setUnixTimeForTest(static_cast<double>(t));
        TimeModule::getInstance()->onServerTime(t);
    }
    static LeaderboardModule* tournament() { return LeaderboardModule::getInstance(); }
    static void lastLevel(int level) { MPlayerData::getInstance()->unLockLevel(level, 0); }
    // A relaunch: the tournament, the profile and the inventory read their files again.
    static void relaunch() {
        LeaderboardModule::resetForTest();
        ItemModule::resetForTest();
    }
    static ProtoCommon::LeaderboardData saved() {
        ProtoCommon::LeaderboardData data;
        EXPECT_TRUE(CoreFunc::protobufLoad(LeaderboardRecord::kSaveFileName, data));
        return data;
    }
    static std::set<std::string> namesOf(const char* file) {
        std::set<std::string> names;
        const std::string text = engine::FileUtils::getInstance()->getStringFromFile(file);
        size_t start = 0;
        for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
            names.insert(text.substr(start, end - start));
        if (!text.empty()) names.insert(text.substr(start));
        return names;
    }
    static int gold() { return ItemModule::getInstance()->getGoldCoins(); }
    static int bombs() { return ItemModule::getInstance()->getItemCount(ItemProp_Bomb); }
};
