// The level's own generators: one seed a level passes the record, so a replay
// under other draws of rand() draws every use alike; each use keeps its stream.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "components/ScreenRecord/LevelRandom.h"
#include "components/ScreenRecord/ScreenRecordController.h"
#include "core/board/MMap.h"
#include "engine/base/Ref.h"
#include "engine/base/Clock.h"

namespace {

class LevelRandomTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Clock::resetForTest();
        ScreenRecordController::resetForTest();
        LevelRandom::resetForTest();
        recorder = ScreenRecordController::getInstance();
    }
    void TearDown() override {
        // A level's end makes engine objects no frame lets go of here.
        engine::AutoreleasePool::getInstance()->clear();
        ScreenRecordController::resetForTest();
        LevelRandom::resetForTest();
    }
    // A level's draws: a few of each use, the star spread drawn extraDraws more.
    static std::vector<int> drawLevel(int extraDraws = 0) {
        LevelRandom* random = LevelRandom::getInstance();
        std::vector<int> drawn;
        for (int i = 0; i < 3; ++i) {
            drawn.push_back(random->below(LevelRandomUse_CreatorCell, 1000));
            drawn.push_back(static_cast<int>(random->unit(LevelRandomUse_DropPhysics) * 1000.f));
        }
        for (int i = 0; i < extraDraws; ++i) random->unit(LevelRandomUse_StarStart);
        drawn.push_back(random->below(LevelRandomUse_CreatorCell, 1000));
        return drawn;
    }
    ScreenRecordController* recorder = nullptr;
};

TEST_F(LevelRandomTest, AReplayDrawsTheRecordedLevelsStreamsWhateverTheGenerator) {
    recorder->setScreenRecordState(ScreenRecordState_Record);
    std::srand(3);
    recorder->reset();
    recorder->levelStart(1, 2);
    LevelRandom::getInstance()->startLevel();
    const std::vector<int> played = drawLevel();
    ASSERT_EQ(recorder->getRecord().draws[RecordDraw_LevelSeed].size(), 1u)
        << "one seed a level, at its start";
    EXPECT_TRUE(recorder->getRecord().draws[RecordDraw_RocketCell].empty()) << "no rocket cell holds it";
    // One shot: the seed rides on the first step written.
    recorder->createStepData();
    recorder->createStepData();
    recorder->levelEnd(RecordLevelData{1, 3, 0, 0, 0, 0, 0, LevelRecordResult_Win});
    const std::string text = recorder->getLastRecordText();

    recorder->setScreenRecordState(ScreenRecordState_Play);
    for (unsigned seed : {4u, 5u}) {
        SCOPED_TRACE(seed);
        ASSERT_TRUE(recorder->parseScreenRecordData(text));
        std::srand(seed);
        recorder->reset();
        LevelRandom::getInstance()->startLevel();
        EXPECT_EQ(drawLevel(), played);
    }
    // Off the record, another level start draws another seed.
    recorder->setScreenRecordState(ScreenRecordState_Off);
    std::srand(6);
    LevelRandom::getInstance()->startLevel();
    EXPECT_NE(drawLevel(), played);
}

// A won level's bonus draws after its record is written: the replay, told where
// the play wrote it, draws the same without the record holding them.
TEST_F(LevelRandomTest, DrawsAfterTheRecordIsWrittenReplayAlike) {
    const auto drawBonus = [this] {
        std::vector<int> drawn;
        for (int i = 0; i < 3; ++i)
            drawn.push_back(recorder->draw(RecordDraw_RocketCell, [] { return std::rand() % 1000; }));
        drawn.push_back(MMap::grid2Index(recorder->drawCell(RecordDraw_BuddyCell, [] {
            return engine::Vec2(static_cast<float>(std::rand() % 11), static_cast<float>(std::rand() % 20));
        })));
        return drawn;
    };
    recorder->setScreenRecordState(ScreenRecordState_Record);
    std::srand(3);
    recorder->reset();
    recorder->levelStart(1, 2);
    LevelRandom::getInstance()->startLevel();
    recorder->createStepData();
    recorder->createStepData();
    recorder->levelEnd(RecordLevelData{1, 3, 0, 0, 0, 0, 0, LevelRecordResult_Win});
    const std::vector<int> played = drawBonus();
    EXPECT_TRUE(recorder->getRecord().draws[RecordDraw_RocketCell].empty()) << "only the seed is noted";
    EXPECT_EQ(recorder->getRecord().draws[RecordDraw_LevelSeed].size(), 1u);

    recorder->setScreenRecordState(ScreenRecordState_Play);
    ASSERT_TRUE(recorder->parseScreenRecordData(recorder->getLastRecordText()));
    std::srand(9);
    recorder->reset();
    LevelRandom::getInstance()->startLevel();
    EXPECT_EQ(recorder->draw(RecordDraw_RocketCell, [] { return 7; }), 0)
        << "before the save: a used-up list";
    recorder->playReachedRecordEnd();
    EXPECT_EQ(drawBonus(), played);
    // The next level's record answers from its lists again.
    recorder->reset();
    EXPECT_NE(recorder->draw(RecordDraw_RocketCell, [] { return 7; }), 7);
}

TEST_F(LevelRandomTest, OneUseDrawingMoreLeavesTheOthersDrawsAlone) {
    std::srand(8);
    LevelRandom::getInstance()->startLevel();
    const std::vector<int> plain = drawLevel();
    std::srand(8);
    LevelRandom::getInstance()->startLevel();
    EXPECT_EQ(drawLevel(5), plain);
    EXPECT_EQ(LevelRandom::getInstance()->below(LevelRandomUse_FrameBreak, 0), 0) << "nothing to draw from";
}

}  // namespace
