// The replay viewer's lists read from property lists: browsing a level's records
// with the outcome filter, and a player's records by level.
#include <gtest/gtest.h>

#include "components/ScreenRecord/ScreenRecordController.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace {

// Walks the recorder's two replay lists, one of a level's records and one of players, from
// property lists in the fixtures folder. The first argument of the parse calls picks the move: 1
// reads the current entry, 2 goes forward and 3 goes back, and the recorder keeps the position
// between calls. The checks within a test therefore build on each other and cannot be reordered
// freely.
class ReplayViewerListsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::setLogEcho(false);
        engine::Director::resetForTest();
        engine::FileUtils::resetForTest();
        engine::FileUtils::getInstance()->addSearchPath(TEST_SOURCE_DIR "/fixtures", true);
        ScreenRecordController::resetForTest();
        recorder = ScreenRecordController::getInstance();
        recorder->reset();  // the level flow's reset: user index 0
    }
    void TearDown() override {
        ScreenRecordController::resetForTest();
        engine::FileUtils::resetForTest();
        engine::Director::resetForTest();
    }
    ScreenRecordController* recorder = nullptr;
};

// gameVideo_level_7.plist: level 7 (type 1) won, failed, restarted, won.
TEST_F(ReplayViewerListsTest, ALevelsRecordsAreBrowsedWithTheOutcomeFilter) {
    recorder->loadLevelPlist(7);
    // The shown position counts from 1 and getLevelListIndex from 0, so "(1,4)" is index 0 of four
    // entries.
    EXPECT_EQ(recorder->getCurUserInfoForLevelPlist(7), "当前玩家:(1,4)");
    EXPECT_EQ(recorder->getCurUserInfoForLevelPlist(8), "还未加载当前关卡数据");
    ASSERT_TRUE(recorder->parseScreenRecordDataForLevelList(1, 1, 7));
    EXPECT_EQ(recorder->getLevelState(), LevelRecordResult_Win);
    // The type and level asked for must both match the loaded entry, or the parse is refused.
    EXPECT_FALSE(recorder->parseScreenRecordDataForLevelList(1, 2, 7)) << "another level type";
    EXPECT_FALSE(recorder->parseScreenRecordDataForLevelList(1, 1, 8)) << "another level";

    recorder->setRecordPlayMode(2);  // won records only
    // From index 0 the search goes forward over 1 (failed) and 2 (restarted) and stops at 3, the
    // second win.
    ASSERT_TRUE(recorder->parseScreenRecordDataForLevelList(2, 1, 7));
    EXPECT_EQ(recorder->getLevelListIndex(), 3) << "the failed and restarted records are passed over";
    EXPECT_FALSE(recorder->parseScreenRecordDataForLevelList(2, 1, 7)) << "past the last entry";
    EXPECT_EQ(recorder->getLastUserDataForLevelPlist().substr(0, 4), "1072") << "back once: the last entry";

    recorder->setRecordPlayMode(3);  // failed records only
    // From index 3 the search goes back over 2 (restarted) and stops at the failed record at 1.
    ASSERT_TRUE(recorder->parseScreenRecordDataForLevelList(3, 1, 7));
    EXPECT_EQ(recorder->getLevelListIndex(), 1);
    // Mode 3 is followed by 0, so changing the mode goes round in a circle.
    EXPECT_EQ(recorder->changeRecordPlayMode(), 0);
}

// gameVideo_user.plist: a player with records of levels 3 and 4 (type 3), one with level 1 (type 1).
TEST_F(ReplayViewerListsTest, APlayersRecordsAreFoundByLevel) {
    ASSERT_TRUE(recorder->loadUserPlistToUserData());
    EXPECT_EQ(recorder->getAllUserArray().size(), 2u);
    EXPECT_EQ(recorder->getAllUserInfoForUserPlist(), "当前玩家(1,2)\n录屏关卡(3,4)");
    // The first player has records of levels 3 and 4 only, so level 1 is empty here although the
    // second player has it.
    EXPECT_TRUE(recorder->getCurUserLevelData(1).empty());
    EXPECT_EQ(recorder->getCurUserLevelData(4).substr(0, 4), "3033");
    EXPECT_TRUE(recorder->getCurUserLevelData(9).empty()) << "no such key";

    ASSERT_TRUE(recorder->parseScreenRecordDataForUserList(2, 1)) << "the next player with a type-1 record";
    EXPECT_EQ(recorder->getUserIndex(), 1);
    // The level number counts from 0 once parsed: the list's level 1 reads as 0.
    EXPECT_EQ(recorder->getLevel(), 0);
    EXPECT_FALSE(recorder->parseScreenRecordDataForUserList(2, 1)) << "no player past the last";
    EXPECT_FALSE(recorder->parseScreenRecordDataForUserList(1, 1)) << "only 2 and 3 move through players";
}

// No list is loaded for level 9, and each call still answers: an empty record, the "not loaded"
// text, and false for a move forward.
TEST_F(ReplayViewerListsTest, MissingListsReadAsEmpty) {
    recorder->loadLevelPlist(9);
    EXPECT_EQ(recorder->getCurUserDataForLevelPlist(), "");
    EXPECT_EQ(recorder->getCurUserInfoForLevelPlist(9), "还未加载当前关卡数据");
    EXPECT_FALSE(recorder->parseScreenRecordDataForLevelList(2, 1, 9));
}

}  // namespace
