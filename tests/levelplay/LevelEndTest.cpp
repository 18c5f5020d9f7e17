// The level's end paths beyond the plain win and the plain running out of
// moves: the failure, the last-moves warning, the bonus and the level-50
// offer, the champions replay.
#include <gtest/gtest.h>

#include "LevelFlowFixture.h"
#include "TimeModule.h"
#include "components/Activity/WeekTaskModule.h"
#include "components/HomeUI/ChampionsModule.h"
#include "components/HomeUI/MLevelUI.h"
#include "components/Shop/ShopBundleTips.h"
#include "components/Social/LeaderboardModule.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/2d/Label.h"
#include "engine/base/UserDefault.h"
#include "extesions/CreateBubbleItem.h"
#include "gtuser2/GTUser.h"

namespace {

// Enters one chosen level of a short group, then drives its end either by calling the flow or by a
// shot, with the fast-pass flag set where a test needs the win at once.
class LevelEndTest : public LevelFlowFixture {
protected:
    // count levels, level `played` drawn without buddies, the player's last level.
    void enterAt(int played, int steps, int count = 6) {
        // The played index must be below count, since it picks an element of this vector. The
        // other levels are plain fillers.
        std::vector<DrawnLevel> levels(static_cast<size_t>(count), DrawnLevel{1, 20, {" B B R R"}});
        // The D in the second row is a bubble of id 10, which stays on the board through plain
        // shots, so the level goes on until a test ends it.
        levels[static_cast<size_t>(played)] =
            DrawnLevel{1, steps, {" B B R R", "R R D B"}, R"({"D": {"id": 10}})"};
        useLevels(levels);
        MPlayerData::getInstance()->unLockLevel(played, 3);
        launch();
        ASSERT_TRUE(enterLevel(played, 30.f));
    }
    // Gives the first direct child of the running scene that is a T, or null. Anything nested
    // deeper is not found.
    template <class T>
    static T* onScene() {
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
            if (auto* found = dynamic_cast<T*>(child)) return found;
        return nullptr;
    }
};

TEST_F(LevelEndTest, FailureGreysTheBoardAndCountsTheLoss) {
    enterAt(5, 10);
    gtuser2::GTUser::getInstance()->setUserGroup(3);
    // Starts from 2, so the 0 below shows that the failure resets the count and did not just find
    // it empty.
    model()->setFailedTimes(2);
    flow()->gameFailed();
    EXPECT_EQ(model()->getFailedTimes(), 0);
    EXPECT_FALSE(MPlayerData::getInstance()->isExitAtLevelExp());
    EXPECT_EQ(flow()->getContinuousFailedCnt(5), 1);
    EXPECT_FLOAT_EQ(flow()->getGlobalLucky(), 2.f) << "seeded 1, a failure in group 3 adds 1";
    EXPECT_EQ(WeekTaskModule::getInstance()->getFailedLevels(), std::vector<int>{5});
    EXPECT_EQ(flow()->getGameStatus(), GameStatus_Playing) << "the failure itself changes no status";
}

TEST_F(LevelEndTest, LastMovesWarningOncePerLevel) {
    enterAt(5, 7);
    const engine::Vec2 up = shooter()->getShooterUI()->getShootBubbleWorldPos() + engine::Vec2(0.f, 400.f);
    // Counts by type and by z order together, so a CreateBubbleItem placed at another depth is not
    // taken for the warning.
    auto warning = [] {
        int found = 0;
        for (engine::Node* child : game()->getChildren())
            if (child->getLocalZOrder() == 10001 && dynamic_cast<CreateBubbleItem*>(child)) ++found;
        return found;
    };
    // Seven steps: this shot leaves 6, the next 5, where the warning appears, and the third 4.
    shootAt(up);
    EXPECT_EQ(warning(), 0) << "6 steps left";
    // The next touch must wait until the shooter is ready again, or it may not fire and the step
    // counts below would be off.
    ASSERT_TRUE(stepUntil([] { return shooter()->isShooterReady(); }, 3.f));
    step(0.4f);
    shootAt(up);
    ASSERT_EQ(warning(), 1) << "5 steps left";
    for (engine::Node* child : game()->getChildren()) {
        if (auto* item = dynamic_cast<CreateBubbleItem*>(child)) {
            EXPECT_EQ(item->getCcbVarByName<engine::Label>("lb")->getString(), "5 Moves Left!");
        }
    }
    ASSERT_TRUE(stepUntil([] { return shooter()->isShooterReady(); }, 3.f));
    step(0.4f);
    shootAt(up);
    // A second warning would make this 2 if the first one still stands.
    EXPECT_EQ(warning(), 1) << "once per level";
    EXPECT_EQ(MPlayerData::getInstance()->getLastTenBallNum(), 1);
}

TEST_F(LevelEndTest, BonusOfSevenStepsAndThePanelAfterItsLaunch) {
    // Eight steps, of which the winning shot takes one: 7 x 500 = 3500, with no points of popped
    // bubbles added.
    enterAt(5, 8);
    flow()->setIsFastPassLevel(true);
    shootAt(shooter()->getShooterUI()->getShootBubbleWorldPos() + engine::Vec2(0.f, 400.f));
    ASSERT_TRUE(stepUntil([] { return model()->isGameWin(); }, 3.f));
    EXPECT_EQ(model()->getGameScore(), 3500) << "7 steps left, 500 each";
    EXPECT_EQ(onScene<MLevelUI>(), nullptr);
    // The panel opens 1.5 + 0.04 x 7 s after the pop starts (the drops and the
    // settle come first).
    step(1.6f);
    // For 7 steps the wait is 1.5 + 0.28 = 1.78 s, so after 1.6 s the panel must still be closed.
    // The next line gives it one more second.
    EXPECT_EQ(onScene<MLevelUI>(), nullptr);
    ASSERT_TRUE(stepUntil([] { return onScene<MLevelUI>() != nullptr; }, 1.f));
}

TEST_F(LevelEndTest, LevelFiftyOffersItsBundleOnlyTheFirstTime) {
    // Index 49 is level 50; 51 levels leave one after it.
    enterAt(49, 3, 51);
    flow()->setIsFastPassLevel(true);
    shootAt(shooter()->getShooterUI()->getShootBubbleWorldPos() + engine::Vec2(0.f, 400.f));
    ASSERT_TRUE(stepUntil([] { return onScene<ShopBundleTips>() != nullptr; }, 5.f));
    EXPECT_EQ(onScene<ShopBundleTips>()->getBundleType(), BundleType_Level50);
    // The default 0 stands for a key never written, so any other value shows that the offer stored
    // its start time.
    EXPECT_NE(engine::UserDefault::getInstance()->getIntegerForKey("UserData_Level50_CD_StartTime", 0), 0);
    // The offer holds the won panel back; the two are not open together.
    EXPECT_EQ(onScene<MLevelUI>(), nullptr);
    onScene<ShopBundleTips>()->close();
    ASSERT_NE(onScene<MLevelUI>(), nullptr) << "its close opens the won panel";

    // Won again: the panel at once.
    onScene<MLevelUI>()->close();
    flow()->levelRestart(49);
    ASSERT_TRUE(stepUntil([] { return flow()->getTipsStep() >= 21; }, 30.f));
    shootAt(shooter()->getShooterUI()->getShootBubbleWorldPos() + engine::Vec2(0.f, 400.f));
    ASSERT_TRUE(stepUntil([] { return onScene<MLevelUI>() != nullptr; }, 5.f));
    // Checked once the panel is there, when an offer would already have taken its place as it did
    // on the first win.
    EXPECT_EQ(onScene<ShopBundleTips>(), nullptr);
}

TEST_F(LevelEndTest, ChampionsReplayReportsStarsAndSavesNoProgress) {
    enterAt(5, 10);
    // A tournament runs with 1 star on the player's row.
    LeaderboardModule::getInstance()->newRank(TimeModule::getInstance()->getServerTime(), 30, 1);
    // Starts the play record whose finished flag and stars are read below; the model's flag on the
    // next line makes the win count as a champions play.
    ChampionsModule::getInstance()->startChampionPlay(5);
    model()->setIsChampionPlay(true);
    flow()->setIsFastPassLevel(true);
    // Alone, 4000 passes only the second target, 3000. The bonus of 9 x 500 lifts it to 8500, over
    // the third target, 5000, hence the third star.
    model()->addScore(4000);
    shootAt(shooter()->getShooterUI()->getShootBubbleWorldPos() + engine::Vec2(0.f, 400.f));
    ASSERT_TRUE(stepUntil([] { return model()->isGameWin(); }, 3.f));
    // 4000 and the bonus of 9 steps: 8500, three stars.
    EXPECT_EQ(LeaderboardModule::getInstance()->getMyInfo()->stars(), 4.f)
        << "its 3 stars on the player's row";
    EXPECT_TRUE(ChampionsModule::getInstance()->getChampionPlayData()->finished);
    EXPECT_EQ(ChampionsModule::getInstance()->getChampionPlayData()->stars, 3);
    // A normal win at index 5 would have moved this to 6.
    EXPECT_EQ(MPlayerData::getInstance()->getLastLevel(), 5) << "no progress saved";
    EXPECT_EQ(MPlayerData::getInstance()->getChampionCount(), 1);
}

}  // namespace
