// The first-launch group draw kept on the Java side, and the parallel test group
// kept in stored settings.
#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "CoreFunc.h"
#include "QuorvidFile.h"

namespace {

const std::vector<int> kGroups{14, 18, 10001, 10002, 10003};
const std::vector<int> kWeights{0, 100, 0, 0, 0};

class GroupDrawTest : public AppTestFixture {};

TEST_F(GroupDrawTest, FirstLaunchDrawsAndStoresLaterLaunchesReadBack) {
    installJavaStore();
    EXPECT_TRUE(CoreFunc::isFirstLaunchGame());
    EXPECT_EQ(CoreFunc::getABCTestForFirstLaunchRandom("user_group_levels", kGroups, 5, &kWeights), 18);
    const auto stores = java().callsTo("setIntForKey");
    ASSERT_EQ(stores.size(), 2u);  // "isNewUser_1", then the group
    EXPECT_EQ(stores[1].args[0].asString(), "user_group_levels");
    EXPECT_EQ(stores[1].args[1].asInt(), 18);

    // A new process of the installed app.
    QuorvidFile::resetForTest();
    java().clearCalls();
    EXPECT_FALSE(CoreFunc::isFirstLaunchGame());
    EXPECT_EQ(CoreFunc::getABCTestForFirstLaunchRandom("user_group_levels", kGroups, 5, &kWeights), 18);
    EXPECT_TRUE(java().callsTo("setIntForKey").empty());
}

TEST_F(GroupDrawTest, LaterLaunchWithoutStoredGroupReadsZero) {
    installJavaStore();
    CoreFunc::isFirstLaunchGame();
    QuorvidFile::resetForTest();
    EXPECT_EQ(CoreFunc::getABCTestForFirstLaunchRandom("user_group_levels", kGroups, 5, &kWeights), 0);
}

TEST_F(GroupDrawTest, UnweightedDrawTakesOneOfTheFirstValues) {
    installJavaStore();
    for (int i = 0; i < 50; ++i) {
        const int group = CoreFunc::getABCTestForFirstLaunchRandom("k", kGroups, 2);
        ASSERT_TRUE(group == 14 || group == 18) << group;
    }
}

TEST_F(GroupDrawTest, WithoutJavaStoreEveryRunIsAFirstLaunch) {
    // Nothing scripted: the store's methods are missing and read 0, so the
    // first-launch mark never sticks and the group is drawn again.
    EXPECT_TRUE(CoreFunc::isFirstLaunchGame());
    EXPECT_EQ(CoreFunc::getABCTestForFirstLaunchRandom("user_group_levels", kGroups, 5, &kWeights), 18);
    QuorvidFile::resetForTest();
    EXPECT_TRUE(CoreFunc::isFirstLaunchGame());
}

TEST_F(GroupDrawTest, ParallelGroupKeepsAStoredGroupUnlessRedrawn) {
    EXPECT_EQ(CoreFunc::parallelGroupGet(), -1);
    engine::UserDefault::getInstance()->setIntegerForKey("group_parallel_1", 3);
    EXPECT_EQ(CoreFunc::parallelGroupInit({2}, false), 3);
    EXPECT_EQ(CoreFunc::parallelGroupGet(), 3);
    EXPECT_EQ(CoreFunc::parallelGroupInit({2}, false), 3);
    EXPECT_EQ(CoreFunc::parallelGroupInit({2}, true), 2);
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("group_parallel_1", -1), 2);
}

TEST_F(GroupDrawTest, ParallelGroupWithoutStoredValueStoresTheDraw) {
    EXPECT_EQ(CoreFunc::parallelGroupInit({2}, false), 2);
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("group_parallel_1", -1), 2);
    // A later call without redraw keeps it without drawing.
    const int next = [] {
        srand(8);
        return rand();
    }();
    srand(8);
    EXPECT_EQ(CoreFunc::parallelGroupInit({4, 5}, false), 2);
    EXPECT_EQ(rand(), next);
}

}  // namespace
