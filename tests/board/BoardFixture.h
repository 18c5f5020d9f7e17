#pragma once
// Shared fixture of the board tests: the game fixture with the sample data, a
// game scene up and running (the board layer with its sub-layers), and boards
// written as text drawings. A drawing is the level description's board: rows of
// cells, "." for an empty cell, B R Y G P U O L for the plain colours, b r y g
// ... for buddies, a template id in decimal, or a legend key. The loader builds
// it through the real level path (level file, MMapData, MBubLoader) and the
// rescue-mode set-up places it on the board.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/LevelFileBytes.h"
#include "ProtoLevels.pb.h"
#include "TQSceneMng.h"
#include "components/GameUI/MGameLayer.h"
#include "components/GameUI/MNorGameScene.h"
#include "components/ScreenRecord/ScreenRecordController.h"
#include "core/board/MBubLoader.h"
#include "core/board/MBubble.h"
#include "core/board/MBubbleMng.h"
#include "core/board/MMap.h"
#include "core/gamedata/LevelDescription.h"
#include "core/gamedata/LevelFileScramble.h"
#include "core/gamedata/MLevelData.h"
#include "core/gamedata/MMapData.h"
#include "core/gamedata/UnlimitedLevel.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "support/GameTestFixture.h"

namespace boardtest {

constexpr float kFrame = 1.f / 60.f;

class BoardFixture : public GameTestFixture {
protected:
    BoardFixture() : GameTestFixture("board") {}

    void SetUp() override {
        GameTestFixture::SetUp();
        engine::setLogEcho(false);
        engine::Director::resetForTest();
        auto* files = engine::FileUtils::getInstance();
        files->setPackagedAssetsFolder(TEST_BUILD_DIR "/data");
        files->createDirectory(scratch());
        files->addSearchPath(scratch(), true);
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("bubbles.plist");
        startLevelScene();
        // Every anchor walk the board would replay is walked as well and compared.
        MBubbleMng::setCheckAnchorReplays(true);
        _replayFaults = MBubbleMng::getAnchorReplayFaults();
    }
    void TearDown() override {
        EXPECT_EQ(MBubbleMng::getAnchorReplayFaults(), _replayFaults)
            << "an anchor walk was replayed after a write it reads was not counted";
        MBubbleMng::setCheckAnchorReplays(false);
        ScreenRecordController::resetForTest();
        _loader.reset();
        TQSceneMng::getInstance()->setGameScene(nullptr);
        engine::Director::resetForTest();
        GameTestFixture::TearDown();
    }

    // The game scene as the scene manager makes it (its playfield layers built),
    // running and known to the scene manager; the tests set their boards up
    // themselves instead of the level flow's entry.
    void startLevelScene() {
        MNorGameScene* scene = MNorGameScene::create();
        ASSERT_TRUE(scene && scene->getMGameLayer());
        TQSceneMng::getInstance()->setGameScene(scene);
        engine::Director::getInstance()->runWithScene(scene);
        engine::Director::getInstance()->stepFrame(0.f);
    }
    static MGameLayer* gameLayer() { return TQSceneMng::getInstance()->getGameScene()->getMGameLayer(); }
    static MBubbleMng* board() { return MBubbleMng::getInstance(); }
    static void stepFrames(int n) {
        for (int i = 0; i < n; ++i) engine::Director::getInstance()->stepFrame(kFrame);
    }

    std::string scratch() const { return tempDir() + "scratch/"; }

    // Makes the drawing level 0 of the player's group (mode as given).
    void useLevel(const std::vector<std::string>& rows, const std::string& legend = "{}", int mode = 1,
                  const std::string& extra = "") {
        std::string text = "{\"mode\": " + std::to_string(mode) +
                           ", \"steps\": 20, \"shootColors\": [0, 1, 2, 3], \"legend\": " + legend +
                           (extra.empty() ? "" : ", " + extra) + ", \"board\": [";
        for (size_t i = 0; i < rows.size(); ++i) text += (i ? ", \"" : "\"") + test_support::paddedBoardRow(rows[i], i) + "\"";
        text += "]}";
        ProtoLevels::Level level;
        std::string error;
        ASSERT_TRUE(LevelDescription::parse(text, level, nullptr, error)) << error << "\n" << text;
        ProtoLevels::LevelBriefInfo brief;
        brief.add_levelname("t1");
        brief.add_levelmode(mode);
        brief.add_leveldifficulty(0);
        brief.add_levelstepnum(20);
        // A new catalogue: the level data reads it afresh.
        MLevelData::resetForTest();
        UnlimitedLevel::resetForTest();
        MMapData::resetForTest();
        writeScratch("level.lvbi", scrambled(brief));
        writeScratch("levels_group.cfg", "id-int32,base-string,additional-string\n0,\"t,1\",\n");
        writeScratch("t1.lvdat", scrambled(level));
    }

    // Loads the drawing into a new loader only.
    MBubLoader* loadOnly(const std::vector<std::string>& rows, const std::string& legend = "{}", int mode = 1) {
        useLevel(rows, legend, mode);
        MMapData::getInstance()->setLevelMode();
        _loader = MBubLoader::create();
        _loader->preLoadBubbles(0);
        return _loader.get();
    }
    // Loads the drawing and sets the board up in rescue mode.
    MBubLoader* loadBoard(const std::vector<std::string>& rows, const std::string& legend = "{}") {
        MBubLoader* loader = loadOnly(rows, legend);
        board()->reset();
        board()->configUI(gameLayer()->getBattleLayer(), loader->getBubbleMap());
        return loader;
    }

    // A ghost level: its scene made for the mode (the game layer then holds the
    // ghost), the drawing loaded and set up as the ghost layout does.
    MBubLoader* loadGhostBoard(const std::vector<std::string>& rows, const std::string& legend = "{}") {
        useLevel(rows, legend, 2);
        MMapData::getInstance()->setLevelMode();
        startLevelScene();
        _loader = MBubLoader::create();
        _loader->preLoadBubbles(0);
        board()->reset();
        board()->configUIGhost(gameLayer()->getBattleLayer(), _loader->getBubbleMap());
        return _loader.get();
    }

    // Fires a plain bubble of colour into the empty cell and resolves it as a
    // landed shot; answers the end time.
    static float shoot(int column, int row, int colour) {
        MBubble* shot = MBubble::create(-1, colour);
        board()->preAddBubbleWithGrid(shot, cell(column, row));
        return board()->validateBubble();
    }
    // Puts a kind's bubble (made by its class) into a cell, replacing what is there.
    template <class T>
    static T* place(T* bubble, int column, int row) {
        if (bubble) board()->putBubbleInGrid(bubble, cell(column, row), true);
        return bubble;
    }
    // The recorder plays a record whose list holds values, in order.
    static void playRecordedDraws(RecordDraw list, const std::vector<int>& values) {
        playRecordedDraws({{list, values}});
    }
    static void playRecordedDraws(const std::vector<std::pair<RecordDraw, std::vector<int>>>& lists) {
        ScreenRecordController::resetForTest();
        ScreenRecordController* recorder = ScreenRecordController::getInstance();
        recorder->setScreenRecordState(ScreenRecordState_Record);
        recorder->levelStart(1, 0);
        for (const auto& [list, values] : lists)
            for (int v : values) recorder->note(list, v);
        // One shot's step, so the record writes a step: the draws no section is
        // for ride on it.
        recorder->createStepData();
        recorder->createStepData();
        recorder->levelEnd(RecordLevelData{1, 1, 0, 0, 0, 0, 0, LevelRecordResult_Fail});
        recorder->setScreenRecordState(ScreenRecordState_Play);
        ASSERT_TRUE(recorder->parseScreenRecordData(recorder->getLastRecordText()));
        recorder->reset();
    }

    static MBubble* at(int column, int row) {
        return board()->getBubbleWithGrid(engine::Vec2(static_cast<float>(column), static_cast<float>(row)), true);
    }
    static engine::Vec2 cell(int column, int row) {
        return engine::Vec2(static_cast<float>(column), static_cast<float>(row));
    }
    // The cells of bubbles, as "(column,row)" joined by spaces, in the given order.
    template <class List>
    static std::string cellsOf(const List& bubbles) {
        std::string text;
        for (MBubble* b : bubbles) {
            const engine::Vec2 g = b->gridLocation();
            text += (text.empty() ? "(" : " (") + std::to_string(static_cast<int>(g.x)) + "," +
                    std::to_string(static_cast<int>(g.y)) + ")";
        }
        return text;
    }

private:
    void writeScratch(const std::string& name, const std::string& bytes) const { test_support::writeFreshFile(scratch() + name, bytes); }
    static std::string scrambled(const google::protobuf::MessageLite& message) { return test_support::scrambledLevelFile(message); }

    std::unique_ptr<MBubLoader> _loader;
    int _replayFaults = 0;
};

}  // namespace boardtest
