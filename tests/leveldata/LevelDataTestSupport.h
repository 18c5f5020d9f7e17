#pragma once
// Shared fixture of the level-data tests: the game fixture with the sample data
// as packaged assets and a scratch folder, searched before them, for per-test
// level files.
#include <string>

#include "support/LevelFileBytes.h"
#include "AppSingletons.h"
#include "ProtoLevels.pb.h"
#include "components/HomeUI/Map/MapLevelController.h"
#include "core/gamedata/BubbleInfo.h"
#include "core/gamedata/HotAssetsModule.h"
#include "core/gamedata/LevelDescription.h"
#include "core/gamedata/LevelFileScramble.h"
#include "core/gamedata/MLevelData.h"
#include "core/gamedata/MMapData.h"
#include "core/gamedata/UnlimitedLevel.h"
#include "engine/base/Log.h"
#include "engine/base/UserDefault.h"
#include "engine/platform/FileUtils.h"
#include "support/GameTestFixture.h"

class LevelDataFixture : public GameTestFixture {
protected:
    LevelDataFixture() : GameTestFixture("leveldata") {}
    void SetUp() override {
        GameTestFixture::SetUp();
        auto* files = engine::FileUtils::getInstance();
        files->setPackagedAssetsFolder(TEST_BUILD_DIR "/data");
        files->createDirectory(scratch());
        files->addSearchPath(scratch(), true);
    }

    // Searched before the sample data.
    std::string scratch() const { return tempDir() + "scratch/"; }
    std::string writable() const { return engine::FileUtils::getInstance()->getWritablePath(); }

    void writeScratch(const std::string& name, const std::string& bytes) const { test_support::writeFreshFile(scratch() + name, bytes); }
    // A message as a level file holds it: serialised, then scrambled.
    static std::string scrambled(const google::protobuf::MessageLite& message) { return test_support::scrambledLevelFile(message); }
    // A level built from its readable description.
    static ProtoLevels::Level levelFrom(const std::string& description) {
        ProtoLevels::Level level;
        std::string error;
        EXPECT_TRUE(LevelDescription::parse(description, level, nullptr, error)) << error;
        return level;
    }
    static ProtoLevels::LevelBriefInfo catalogue(std::initializer_list<const char*> names, int mode = 1) {
        return catalogue(std::vector<std::string>(names.begin(), names.end()), mode);
    }
    static ProtoLevels::LevelBriefInfo catalogue(const std::vector<std::string>& names, int mode = 1) {
        ProtoLevels::LevelBriefInfo brief;
        for (const std::string& name : names) {
            brief.add_levelname(name);
            brief.add_levelmode(mode);
            brief.add_leveldifficulty(0);
            brief.add_levelstepnum(20);
        }
        return brief;
    }
};
