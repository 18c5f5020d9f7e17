#pragma once
// Levels played the way the game plays them: the launch to the home scene, the
// level popup's entry (GameCenterController::levelStartup), the cloud into the
// game scene, the opening sequence and shots fired by injected touches, on
// levels drawn in the tests and written as level files first on the search
// paths.
#include <map>
#include <string>
#include <vector>

#include "EventRecorder.h"
#include "MMainUsedScene.h"
#include "ProtoLevels.pb.h"
#include "QuorvidAd/MAdUtils.h"
#include "TQSceneMng.h"
#include "components/GameUI/MGameLayer.h"
#include "components/Guide/MGuideStyleA.h"
#include "components/GameUI/MNorGameScene.h"
#include "components/Shooter/MShooterLayer.h"
#include "components/Shooter/MShooterUI.h"
#include "core/gamedata/LevelDescription.h"
#include "core/gamedata/LevelFileScramble.h"
#include "core/gamedata/MLevelData.h"
#include "core/gamedata/MMapData.h"
#include "core/gamedata/UnlimitedLevel.h"
#include "core/kvGameCenterController/GameCenterController.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "engine/events/EventCustom.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/events/TouchInjector.h"
#include "platform/HostJavaSide.h"
#include "platform/NativeCallbacks.h"
#include "scenes/ScenesFixture.h"
#include "support/LevelFileBytes.h"
#include "support/ScriptedVideoAds.h"

class LevelFlowFixture : public ScenesFixture, protected EventRecorder {
protected:
    struct DrawnLevel {
        int mode = 1;
        int steps = 20;
        std::vector<std::string> rows;
        std::string legend = "{}";
        std::string targets = "[1000, 3000, 5000]";
        int difficulty = 0;  // 1: a hard level
    };

    void SetUp() override {
        ScenesFixture::SetUp();
        auto* files = engine::FileUtils::getInstance();
        files->createDirectory(scratch());
        files->addSearchPath(scratch(), true);
    }

    // Writes the levels as the player's whole group (level indexes from 0).
    void useLevels(const std::vector<DrawnLevel>& levels) {
        ProtoLevels::LevelBriefInfo brief;
        std::string names;
        for (size_t i = 0; i < levels.size(); ++i) {
            const DrawnLevel& d = levels[i];
            std::string text = "{\"mode\": " + std::to_string(d.mode) +
                               ", \"steps\": " + std::to_string(d.steps) +
                               ", \"targetScores\": " + d.targets +
                               ", \"shootColors\": [0, 1], \"legend\": " + d.legend + ", \"board\": [";
            for (size_t r = 0; r < d.rows.size(); ++r)
                text += (r ? ", \"" : "\"") + test_support::paddedBoardRow(d.rows[r], r) + "\"";
            text += "]}";
            ProtoLevels::Level level;
            std::string error;
            ASSERT_TRUE(LevelDescription::parse(text, level, nullptr, error)) << error << "\n" << text;
            const std::string name = "t" + std::to_string(i + 1);
            brief.add_levelname(name);
            brief.add_levelmode(d.mode);
            brief.add_leveldifficulty(d.difficulty);
            brief.add_levelstepnum(d.steps);
            write(name + ".lvdat", scrambled(level));
        }
        write("level.lvbi", scrambled(brief));
        write("levels_group.cfg",
              "id-int32,base-string,additional-string\n0,\"t,1-" + std::to_string(levels.size()) + "\",\n");
        MLevelData::resetForTest();
        UnlimitedLevel::resetForTest();
        MMapData::resetForTest();
    }

    // The launch to the home page (a fresh save's level 1, started by the title, left for the map).
    void launch() {
        ASSERT_TRUE(launchToHomeScreen());
        step(0.5f);
    }
    // The level popup's entry, stepped until the opening sequence reaches step 21
    // (play starts) or the time runs out.
    bool enterLevel(int level, float seconds = 20.f) {
        flow()->levelStartup(level);
        return stepUntil([] { return flow()->getTipsStep() >= 21; }, seconds);
    }
    // The same entry, closing each guide of the opening (a booster lesson) as a
    // tap on its mask does; then stepped until the shooter is ready.
    bool enterLevelClosingGuides(int level, float seconds = 20.f) {
        flow()->levelStartup(level);
        const bool started = stepUntil(
            [] {
                std::vector<MGuideStyleA*> guides;
                if (MNorGameScene* scene = game())
                    for (engine::Node* child : scene->getChildren())
                        if (auto* guide = dynamic_cast<MGuideStyleA*>(child)) guides.push_back(guide);
                for (MGuideStyleA* guide : guides) guide->close();
                return flow()->getTipsStep() >= 21;
            },
            seconds);
        return started && stepUntil([] { return shooter() && shooter()->isShooterReady(); }, 5.f);
    }
    // Whether the Java ad layer has the videos loaded.
    static void scriptVideoReady(bool ready) { scripted_video_ads::setReady(ready); }
    // The Java ad layer plays the video: a reward (when granted), then the close.
    static void scriptVideoShow(bool granted) { scripted_video_ads::scriptShow(granted); }
    // A touch from the shooter towards a world point, released.
    static void shootAt(const engine::Vec2& world) {
        engine::TouchInjector* touches = engine::TouchInjector::getInstance();
        touches->touchBegan(1, world);
        frame();
        touches->touchEnded(1, world);
    }

    static TQSceneMng* scenes() { return TQSceneMng::getInstance(); }
    static GameCenterController* flow() { return GameCenterController::getInstance(); }
    static GameModelController* model() { return GameModelController::getInstance(); }
    static MNorGameScene* game() { return scenes()->getGameScene(); }
    static MShooterLayer* shooter() { return game() ? game()->getShootLayer() : nullptr; }

    std::string scratch() const { return tempDir() + "scratch/"; }

private:
    void write(const std::string& name, const std::string& bytes) const { test_support::writeFreshFile(scratch() + name, bytes); }
    static std::string scrambled(const google::protobuf::MessageLite& message) { return test_support::scrambledLevelFile(message); }
};
