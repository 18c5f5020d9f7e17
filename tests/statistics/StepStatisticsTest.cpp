// The step statistics: first-win shots and the failures before them, the
// debug-info text each first win sends, and the record across a restart.
#include <gtest/gtest.h>

#include "components/Statistics/DbgInfoMgr.h"
#include "engine/platform/FileUtils.h"
#include "sdk/gtuser2/GTUser.h"
#include "support/GameTestFixture.h"

namespace {

class StepStatisticsTest : public GameTestFixture {
protected:
    StepStatisticsTest() : GameTestFixture("statistics") {}
    static DbgInfoMgr* steps() { return DbgInfoMgr::getIntance(); }
    static const std::string& sent() { return gtuser2::GTUser::getInstance()->getDbgInfo(); }
    // Drops the record in memory and the usage client together. What is read afterwards came from
    // the file, and sent() is empty until something new is sent.
    static void restart() {
        DbgInfoMgr::resetForTest();
        gtuser2::GTUser::resetForTest();
    }
};

TEST_F(StepStatisticsTest, FailFailWinKeepsTheFailuresAndTheFirstWinAcrossRestarts) {
    steps()->setStepFailStatistics(3, 1);
    EXPECT_EQ(sent(), "") << "a failure sends nothing";
    restart();
    steps()->setStepFailStatistics(3, 1);
    restart();
    steps()->setStepWinStatistics(3, 20);
    // Each entry reads level*shots*failures: level 3, won with 20 shots after 2 failures, one on
    // each side of a restart.
    EXPECT_EQ(sent(), "|3*20*2|");
    restart();
    EXPECT_EQ(steps()->getFailures(3), 2);
    EXPECT_EQ(steps()->getWinShots(3), 20);
    // The first win closes the level's entry: this failure does not make 3, and the win with 9
    // shots does not replace 20.
    steps()->setStepFailStatistics(3, 1);
    steps()->setStepWinStatistics(3, 9);
    EXPECT_EQ(sent(), "") << "later failures and wins change and send nothing";
    restart();
    EXPECT_EQ(steps()->getFailures(3), 2);
    EXPECT_EQ(steps()->getWinShots(3), 20);
}

TEST_F(StepStatisticsTest, EveryFirstWinSendsTheWholeRecordInLevelOrder) {
    steps()->setStepFailStatistics(12, 3);
    steps()->setStepWinStatistics(7, 15);
    // Level 12 has failures but no win, so its shots are 0, yet it goes along with level 7's win.
    // It was recorded first and still comes second.
    EXPECT_EQ(sent(), "|7*15*0|12*0*3|");
    steps()->setStepWinStatistics(1, 12);
    EXPECT_EQ(sent(), "|1*12*0|7*15*0|12*0*3|");
}

TEST_F(StepStatisticsTest, OnlyLevelsOneTo500AreRecorded) {
    steps()->setStepWinStatistics(500, 4);
    steps()->setStepWinStatistics(501, 4);
    steps()->setStepFailStatistics(501, 1);
    steps()->setStepFailStatistics(0, 1);
    steps()->setStepFailStatistics(-3, 1);
    // Refused levels leave no empty entry behind; only level 500 is in the map.
    EXPECT_EQ(steps()->getData().skill_value_size(), 1);
    EXPECT_EQ(sent(), "|500*4*0|");
}

TEST_F(StepStatisticsTest, ADamagedRecordKeepsTheLevelsReadBeforeTheDamage) {
    ProtoDbgInfo::DbgInfoData good;
    (*good.mutable_skill_value())[2].set_win_steps(11);
    // The tail claims 64 bytes and brings one, so the parse breaks off after level 2's complete
    // entry.
    std::string bytes = good.SerializeAsString() + std::string("\x0a\x40\x08", 3);
    auto* files = engine::FileUtils::getInstance();
    // Makes sure the folder exists before the file is written straight into it.
    files->createDirectory(files->getWritablePath());
    files->writeStringToFile(bytes, writablePath(DbgInfoMgr::kDataFileName));
    EXPECT_EQ(steps()->getWinShots(2), 11);
    EXPECT_TRUE(files->isFileExist(writablePath(std::string(DbgInfoMgr::kDataFileName) + ".damaged")));
}

}  // namespace
