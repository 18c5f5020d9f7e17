// The per-level collectors: misses and their streaks, the special bubbles'
// pseudo-items in their report order, and the booster tallies that reach the
// analytics dictionary only on the first twenty levels.
#include <gtest/gtest.h>

#include "components/Statistics/ElementStatistics.h"
#include "components/Statistics/InvalidStepStatistics.h"
#include "components/Statistics/SkillsStatistics.h"
#include "core/gamedata/ItemModule.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "sdk/gtuser2/GTUser.h"
#include "support/GameTestFixture.h"

namespace {

// Each test drives a collector through its own calls, has it send, and then reads the result where
// it lands: in the item counts or in the pushed analytics keys.
class CollectorsTest : public GameTestFixture {
protected:
    CollectorsTest() : GameTestFixture("statistics") {}
    // The cast lets a test ask for a raw pseudo-item id such as 1004.
    static int item(int id) { return ItemModule::getInstance()->getItemCount(static_cast<ItemProp>(id)); }
};

TEST_F(CollectorsTest, FiveMissesCountTheirStreakMultiplesAndAHitResetsOnlyTheStreak) {
    InvalidStepStatistics* misses = InvalidStepStatistics::getInstance();
    // Five misses build a streak of 5. The hit ends it and the last miss starts a new one at 1,
    // while the total goes on to 5 + 1 = 6.
    for (int i = 0; i < 5; ++i) misses->onStatistics(0.f, 0.f);
    // One argument above zero is enough to make the shot a hit.
    misses->onStatistics(0.f, 0.5f);
    misses->onStatistics(0.f, 0.f);
    EXPECT_EQ(misses->getStreak(), 1);
    misses->sendToServer();
    EXPECT_EQ(item(1000), 6);
    EXPECT_EQ(item(1001), 2);
    EXPECT_EQ(item(1002), 1);
    EXPECT_EQ(item(1003), 1);
}

TEST_F(CollectorsTest, SpecialBubblesLeaveAsGainsAndUsesOfTheirPseudoItems) {
    ElementStatistics* elements = ElementStatistics::getInstance();
    elements->alterGetBombNum(3);
    elements->alterUseBombNum(1);
    elements->alterGetArtistNum(2);
    elements->alterGetStepSwitchNum(4);
    elements->alterUseAddOneStepNum(1);
    elements->alterUseSubOneStepNum(2);
    // Uses are counted like any id: an earlier running total shows them.
    ItemModule::getInstance()->exchangeItems(0, static_cast<ItemProp>(1004), 10);
    ItemModule::getInstance()->exchangeItems(0, static_cast<ItemProp>(1017), 10);
    ItemModule::getInstance()->exchangeItems(0, static_cast<ItemProp>(1018), 10);
    elements->sendToServer();
    // Starting from 10 keeps a use visible as a subtraction: 10 + 3 gained - 1 used = 12.
    EXPECT_EQ(item(1004), 10 + 3 - 1);
    EXPECT_EQ(item(1016), 2);
    EXPECT_EQ(item(1017), 10 + 4 - 1) << "the set-up count goes to both switch ids";
    EXPECT_EQ(item(1018), 10 + 4 - 2);
    EXPECT_EQ(item(1005), 0);
    // Had the tallies outlived the reset, the second send would move 1004 from 12 to 14.
    elements->reset();
    elements->sendToServer();
    EXPECT_EQ(item(1004), 12) << "a reset level sends nothing";
}

TEST_F(CollectorsTest, BoosterTalliesReachTheDictionaryOnlyBelowLevelIndex20) {
    struct Case {
        int index;
        bool counted;
    } cases[] = {{0, true}, {19, true}, {20, false}, {40, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        // Client and collector start afresh for each index, since a key pushed by an earlier case
        // would still be found by hasCustomInt.
        gtuser2::GTUser::resetForTest();
        SkillsStatistics::destroyInstance();
        GameModelController::getInstance()->setLevel(c.index);
        SkillsStatistics* skills = SkillsStatistics::getInstance();
        skills->alterPropBombPowerTotalNum(1);
        skills->alterPropBombPowerUseNum(1);
        skills->alterPropRockPowerTotalNum(1);
        // The collector's own tallies hold at every index here; just the pushes stop between index
        // 19, the twentieth level, and index 20.
        EXPECT_EQ(skills->getBombsNums(), 1);
        EXPECT_EQ(skills->useBombsNums(), 1);
        EXPECT_EQ(gtuser2::GTUser::getInstance()->hasCustomInt(103002), c.counted);
        EXPECT_EQ(gtuser2::GTUser::getInstance()->hasCustomInt(103001), c.counted);
        EXPECT_EQ(gtuser2::GTUser::getInstance()->hasCustomInt(103004), c.counted);
        skills->alterFaildTimesWithoutPropBomb(1);
        EXPECT_TRUE(gtuser2::GTUser::getInstance()->hasCustomInt(103023)) << "failures count on every level";
    }
}

}  // namespace
