// The level's own generators: one seed a level passes the record, so a replay
// under other draws of rand() draws every use alike; each use keeps its stream.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "components/ScreenRecord/LevelRandom.h"
#include "components/ScreenRecord/ScreenRecordController.h"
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
