// The coin vault unlocks when a level of index 40 or above is won, through the
// level flow's own end, and says whether the won level was the player's last.
#include <gtest/gtest.h>

#include <vector>

#include "LevelFlowFixture.h"
#include "components/Gift/VaultModule.h"
#include "components/HomeUI/MLevelUI.h"
#include "core/gamedata/MPlayerData.h"

namespace {

class VaultUnlockTest : public LevelFlowFixture {
protected:
    static engine::Vec2 upward() {
        return shooter()->getShooterUI()->getShootBubbleWorldPos() + engine::Vec2(0.f, 400.f);
    }
    // Wins the level of the given index (of 41) on a fresh vault.
    void winLevel(int level) {
        std::vector<DrawnLevel> levels(41, DrawnLevel{1, 20, {" B B R R"}});
        levels[level] = DrawnLevel{1, 7, {" B B R R B B R R B B", "R R B B R R B B R R B"}};
        useLevels(levels);
        MPlayerData::getInstance()->unLockLevel(level, 3);
        launch();
        VaultModule::getInstance()->wipe();
        ASSERT_TRUE(enterLevel(level));
        shootAt(upward());
        ASSERT_TRUE(stepUntil([] { return model()->isGameWin(); }, 10.f));
        step(1.f);
    }
};

TEST_F(VaultUnlockTest, AWinAtIndexThirtyNineLeavesTheVaultLocked) {
    winLevel(39);
    EXPECT_FALSE(VaultModule::getInstance()->isUnlock());
}

TEST_F(VaultUnlockTest, AWinAtIndexFortyUnlocksTheVaultAndSavesIt) {
    winLevel(40);
    EXPECT_TRUE(VaultModule::getInstance()->isUnlock());
    VaultModule::resetForTest();
    EXPECT_TRUE(VaultModule::getInstance()->isUnlock()) << "read back from the file";
}

}  // namespace
