// The booster table and its per-level state.
#include <gtest/gtest.h>

#include "components/SkillsModule/SkillsModule.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/base/UserDefault.h"
#include "support/GameTestFixture.h"

namespace {

// Both keys must match the stored ones letter for letter, "Faild" included. With another spelling
// the tests would fill and read counters that the module never touches.
constexpr const char* kFulledButFailedKey = "UserData_FulledPropButFaildLevelContinueTimes";
constexpr const char* kLastGuideModeKey = "UserData_LastLevelGuidePropMode";

// The module is fetched through the accessor at each use. Its state falls into two parts that the
// tests keep apart: the per-level fired and full marks, which are cleared together, and the
// booster chosen at level start, which outlives that clearing.
class SkillsModuleTest : public GameTestFixture {
protected:
    SkillsModuleTest() : GameTestFixture("boosters") {}
    SkillsModule* skills() { return SkillsModule::getInstance(); }
};

TEST_F(SkillsModuleTest, TableRowsAndLookups) {
    struct Row {
        SkillType type;
        int item;
        int shop;
        int unlock;
        int guide;
    };
    // A guide level of -1 means the row names none of its own. The bomb and the rocket are still
    // guided on their unlock levels, 3 and 10, as the guide test below shows.
    const Row rows[] = {
        {SkillType_Flash, ItemProp_Flash, 20, 18, 18},
        {SkillType_Bomb, ItemProp_Bomb, 18, 3, -1},
        {SkillType_Rainbow, ItemProp_Rainbow, 19, 13, 13},
        {SkillType_Rock, ItemProp_Rock, 21, 10, -1},
    };
    for (const Row& row : rows) {
        const SkillsInfo* info = skills()->getSkillsInfo(row.type);
        ASSERT_NE(info, nullptr) << row.type;
        EXPECT_EQ(info->itemId, row.item) << row.type;
        EXPECT_EQ(info->shopId, row.shop) << row.type;
        EXPECT_EQ(info->unlockLevel, row.unlock) << row.type;
        EXPECT_EQ(info->guideLevel, row.guide) << row.type;
        EXPECT_EQ(skills()->skillsType2itemProp(row.type), row.item) << row.type;
        // The item lookup has to be the exact inverse of the type lookup, so two rows may not
        // share an item id.
        EXPECT_EQ(skills()->itemProp2SkillType(row.item), row.type) << row.type;
        EXPECT_EQ(skills()->getUnlockLevel(row.type), row.unlock) << row.type;
    }
    // Outside the table: no row, and items that are not boosters map to none.
    for (int type : {-1, 4, 99}) {
        // -1 and 4 lie just outside the four rows, so an off-by-one in the range check shows here.
        // Each lookup has its own answer for "no row": null, item 0, level -1, or locked.
        EXPECT_EQ(skills()->getSkillsInfo(static_cast<SkillType>(type)), nullptr) << type;
        EXPECT_EQ(skills()->skillsType2itemProp(static_cast<SkillType>(type)), 0) << type;
        EXPECT_EQ(skills()->getUnlockLevel(static_cast<SkillType>(type)), -1) << type;
        EXPECT_FALSE(skills()->isSkillsUnlock(static_cast<SkillType>(type))) << type;
    }
    // 19 is the rainbow's shop id, not its item id, so this also catches a lookup that searches
    // the wrong column.
    for (int item :
         std::initializer_list<int>{0, ItemProp_Gold, ItemProp_Power1, ItemProp_Power2, ItemProp_Power3, 19})
        EXPECT_EQ(skills()->itemProp2SkillType(item), SkillType_None) << item;
}

TEST_F(SkillsModuleTest, UnlockCountsTheNextLevelNumber) {
    MPlayerData* profile = MPlayerData::getInstance();
    // Finishing level 1 makes level 2 the next one, still below the bomb's 3. Finishing level 2
    // makes it 3, which is enough, and finishing 9 opens the rocket at 10 while the rainbow waits
    // for 13.
    profile->unLockLevel(1, 3);
    EXPECT_FALSE(skills()->isSkillsUnlock(SkillType_Bomb));
    profile->unLockLevel(2, 3);
    EXPECT_TRUE(skills()->isSkillsUnlock(SkillType_Bomb));
    EXPECT_FALSE(skills()->isSkillsUnlock(SkillType_Rock));
    profile->unLockLevel(9, 3);
    EXPECT_TRUE(skills()->isSkillsUnlock(SkillType_Rock));
    EXPECT_FALSE(skills()->isSkillsUnlock(SkillType_Rainbow));
}

TEST_F(SkillsModuleTest, GuideOfALevelNumber) {
    const std::pair<int, SkillType> cases[] = {
        {3, SkillType_Bomb}, {10, SkillType_Rock}, {13, SkillType_Rainbow}, {18, SkillType_Flash},
        {4, SkillType_None}, {0, SkillType_None},  {-1, SkillType_None},    {19, SkillType_None},
    };
    for (const auto& [level, type] : cases) EXPECT_EQ(skills()->anyInGameSkillsGuide(level), type) << level;
    // The list limits the answer to the boosters offered: an empty one gives none, even on a guide
    // level.
    EXPECT_EQ(skills()->whichSkillsInGuide(3, {}), SkillType_None);
    // The empty slot and the rocket are passed over until the bomb, guided on level 3, is found.
    EXPECT_EQ(skills()->whichSkillsInGuide(3, {SkillType_None, SkillType_Rock, SkillType_Bomb}),
              SkillType_Bomb);
    // Level 10 guides the rocket, which is not in this list, and no other booster takes its place.
    EXPECT_EQ(skills()->whichSkillsInGuide(10, {SkillType_Bomb, SkillType_Flash}), SkillType_None);
}

TEST_F(SkillsModuleTest, FiredBombOrRockZeroesTheStoredCounters) {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    // The counters are filled with non-zero values before each call under test, so a zero found
    // afterwards was written by that call.
    auto setCounters = [store] {
        store->setIntegerForKey(kFulledButFailedKey, 4);
        store->setIntegerForKey(kLastGuideModeKey, 2);
    };
    setCounters();
    skills()->setSkillsFired(SkillType_Flash, true);
    skills()->setSkillsFired(SkillType_Rainbow, true);
    // The flash and the rainbow leave both counters as they were.
    EXPECT_EQ(store->getIntegerForKey(kFulledButFailedKey, 0), 4);
    EXPECT_EQ(store->getIntegerForKey(kLastGuideModeKey, 0), 2);

    for (SkillType type : {SkillType_Bomb, SkillType_Rock}) {
        // Firing twice and taking the mark back are both covered: the counters are zeroed whatever
        // value is passed, not just when the mark changes to true.
        for (bool fired : {true, true, false}) {
            setCounters();
            skills()->setSkillsFired(type, fired);
            EXPECT_EQ(skills()->isSkillsFired(type), fired) << type;
            // The default is 9, so a removed key would fail here: the zero has to be stored.
            EXPECT_EQ(store->getIntegerForKey(kFulledButFailedKey, 9), 0) << type;
            EXPECT_EQ(store->getIntegerForKey(kLastGuideModeKey, 9), 0) << type;
        }
    }
    // The flash was marked before the loop, and the bomb and rocket calls must not disturb its
    // mark.
    EXPECT_TRUE(skills()->isSkillsFired(SkillType_Flash));
}

TEST_F(SkillsModuleTest, LevelStateIsClearedTogether) {
    EXPECT_EQ(skills()->getSkillTypeFromLevelStart(), SkillType_None);
    skills()->setSkillTypeFromLevelStart(SkillType_Rainbow);
    EXPECT_EQ(skills()->getSkillTypeFromLevelStart(), SkillType_Rainbow);

    for (SkillType type : {SkillType_Flash, SkillType_Bomb, SkillType_Rainbow, SkillType_Rock}) {
        skills()->setSkillsFired(type, true);
        skills()->setSkillsFulled(type, true);
    }
    // Marking the bomb full a second time changes nothing, and taking the rocket's mark back
    // leaves the bomb's alone.
    skills()->setSkillsFulled(SkillType_Bomb, true);
    skills()->setSkillsFulled(SkillType_Rock, false);
    EXPECT_TRUE(skills()->isSkillsFulled(SkillType_Bomb));
    EXPECT_FALSE(skills()->isSkillsFulled(SkillType_Rock));

    // The rocket goes in fired but no longer full, so clearing has to cope with marks that are
    // already absent.
    skills()->celanSkillsFulledAndFired();
    for (SkillType type : {SkillType_Flash, SkillType_Bomb, SkillType_Rainbow, SkillType_Rock}) {
        EXPECT_FALSE(skills()->isSkillsFired(type)) << type;
        EXPECT_FALSE(skills()->isSkillsFulled(type)) << type;
    }
    // The level-start booster is not part of the per-level sets.
    EXPECT_EQ(skills()->getSkillTypeFromLevelStart(), SkillType_Rainbow);
}

}  // namespace
