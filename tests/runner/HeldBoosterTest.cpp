// The built-in player never leaves a booster on the shooter: one given at the
// level's start, or one taken from the bar whose first release the shooter
// refuses (a bank shot, which a bomb does not take), is fired along an aim the
// booster takes; an owned one that no aim fires goes back through the cancel.
// While a fired booster's shot completes it takes no other from the bar.
#include <gtest/gtest.h>

#include "app/headless/LevelPlayer.h"
#include "common/support/CustomEvents.h"
#include "components/Shop/ShopBuyItemUI.h"
#include "components/SkillsModule/PetsLayer.h"
#include "components/SkillsModule/SkillsBtnUI.h"
#include "components/SkillsModule/SkillsBarUI.h"
#include "components/SkillsModule/SkillsModule.h"
#include "core/gamedata/ItemModule.h"
#include "levelplay/LevelFlowFixture.h"

namespace {

class HeldBoosterTest : public LevelFlowFixture {
protected:
    void SetUp() override {
        LevelFlowFixture::SetUp();
        const std::vector<std::string> rows{" B B R R Y Y B B R R", "R R Y Y B B B R R Y Y",
                                            " Y Y B B R R Y Y B B", "B B R R Y Y B B R R Y"};
        useLevels(std::vector<DrawnLevel>(20, DrawnLevel{LevelGameMode_NoBuddy, 20, rows}));
        launch();
    }
    void enter(int level) {
        ASSERT_TRUE(enterLevel(level)) << "opening stopped at " << flow()->getTipsStep();
        ASSERT_TRUE(stepUntil([] { return shooter() && shooter()->isShooterReady(); }, 5.f));
    }
    static PetsLayer* pets() { return game()->getGamePetLayer(); }
    static SkillsBarUI* bar() { return game()->getMGameLayer()->getSkillsBar(); }
    // Whether a strike has begun: the holder let go of its booster, not by a cancel.
    static bool struck() { return pets()->getSkillType() == SkillType_None && !pets()->isPropEnded(); }
};

TEST_F(HeldBoosterTest, ABombGivenAtTheLevelsStartIsFired) {
    SkillsModule::getInstance()->setSkillTypeFromLevelStart(SkillType_Bomb);
    enter(15);
    ASSERT_EQ(LevelPlayer::heldBooster(), SkillType_Bomb) << "on the shooter as play starts";
    LevelPlayer player(3);
    EXPECT_TRUE(player.settleHeldBooster(shooter(), &frame));
    EXPECT_TRUE(struck());
}

TEST_F(HeldBoosterTest, ABombWhoseFirstReleaseIsRefusedIsFiredElsewhere) {
    ItemModule::getInstance()->exchangeItems(0, ItemProp_Bomb, 1);
    enter(15);
    const engine::Vec2 from = shooter()->getShooterUI()->getShootBubbleWorldPos();
    LevelPlayer::BoosterAim aim;
    aim.type = SkillType_Bomb;
    // Far to the side: the line banks off the wall, and a bomb takes no bank.
    aim.point = from + engine::Vec2(-300.f, 60.f);
    LevelPlayer player(3);
    EXPECT_TRUE(player.useBooster(aim, &frame));
    EXPECT_TRUE(struck());
    EXPECT_EQ(LevelPlayer::heldBooster(), SkillType_None);
}

TEST_F(HeldBoosterTest, NoBoosterIsTakenWhileTheLastBoostersShotCompletes) {
    enter(15);
    ASSERT_EQ(ItemModule::getInstance()->getItemCount(ItemProp_Bomb), 0);
    SkillsBtnUI* bomb = bar()->getSkillBtn(SkillType_Bomb);
    ASSERT_NE(bomb, nullptr);
    bomb->setProgress(1.f);
    bar()->refreshUI();
    LevelPlayer player(3);
    const LevelPlayer::BoosterAim aim = player.chooseBooster(shooter(), -1e9f);
    ASSERT_EQ(aim.type, SkillType_Bomb) << "the charged bomb, none owned";
    ASSERT_TRUE(player.useBooster(aim, &frame));
    ASSERT_TRUE(struck());
    // Until the shot completes the button still shows the charge, which resets
    // with the completion: a tap then lands on an empty button and opens the
    // buy-one popup, which takes every touch after it.
    int windowFrames = 0;
    for (int i = 0; i < 60 * 20 && shooter()->getPropType() != SkillType_None; ++i, frame()) {
        ++windowFrames;
        EXPECT_EQ(player.chooseBooster(shooter(), -1e9f).type, SkillType_None)
            << "frame " << i << ", charge " << bomb->getProgress();
    }
    EXPECT_GT(windowFrames, 0) << "the shot completes after the strike";
    EXPECT_EQ(shooter()->getPropType(), SkillType_None) << "the shot completed";
    EXPECT_LT(bomb->getProgress(), 1.f) << "the charge is spent";
    EXPECT_EQ(player.chooseBooster(shooter(), -1e9f).type, SkillType_None) << "nothing left to take";
}

// What a tap as the charge resets meets: the buy-one popup, which takes every
// touch while it stands and gives the shooter back its touches once closed.
TEST_F(HeldBoosterTest, TheBuyOnePopupOfAnEmptyBoosterHandsTheTouchesBackWhenClosed) {
    enter(15);
    ASSERT_EQ(ItemModule::getInstance()->getItemCount(ItemProp_Bomb), 0);
    SkillsBtnUI* bomb = bar()->getSkillBtn(SkillType_Bomb);
    ASSERT_NE(bomb, nullptr);
    engine::Control* use = bomb->getUseButton();
    ASSERT_NE(use, nullptr);
    const engine::Size size = use->getContentSize();
    LevelPlayer::tap(use->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)), &frame);
    ShopBuyItemUI* popup = ShopBuyItemUI::getInstance();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->isOpen()) << "an empty bomb's tap offers one to buy";
    int shots = 0;
    engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
    engine::EventListenerCustom* onShot =
        events->addCustomEventListener(CustomEvents::kShoot, [&shots](engine::EventCustom*) { ++shots; });
    const engine::Vec2 up = shooter()->getShooterUI()->getShootBubbleWorldPos() + engine::Vec2(0.f, 400.f);
    shootAt(up);
    step(2.f);
    EXPECT_EQ(shots, 0) << "the popup takes the touch";
    popup->close();
    ASSERT_TRUE(stepUntil([popup] { return !popup->isOpen(); }, 5.f)) << "the popup leaves the scene";
    shootAt(up);
    step(2.f);
    EXPECT_EQ(shots, 1) << "the shooter fires again";
    events->removeEventListener(onShot);
}

// A board of the top row alone, on the rainbow's unlock level: the rainbow
// refuses every landing (an empty cell of row 1), so its preview finds no aim
// worth taking it for; one put on the shooter goes back through the cancel the
// bar shows then.
class TopRowBoardTest : public LevelFlowFixture {
protected:
    void SetUp() override {
        LevelFlowFixture::SetUp();
        useLevels(std::vector<DrawnLevel>(20, DrawnLevel{LevelGameMode_NoBuddy, 20, {" B B R R Y Y B B R R"}}));
        launch();
        // Its booster lesson closed as a tap on its mask does.
        ASSERT_TRUE(enterLevelClosingGuides(kRainbowLevel)) << "opening stopped at " << flow()->getTipsStep();
    }
    static constexpr int kRainbowLevel = 13;
    static SkillsBarUI* bar() { return game()->getMGameLayer()->getSkillsBar(); }
};

TEST_F(TopRowBoardTest, TheRainbowNoAimFiresIsNotTakenAndOneHeldGoesBack) {
    LevelPlayer player(3);
    EXPECT_NE(player.chooseBooster(shooter(), -1e9f).type, SkillType_Rainbow)
        << "its preview honours its refusal of every landing";
    bar()->useSkills(SkillType_Rainbow, bar()->tapUseTag(SkillType_Rainbow));
    ASSERT_EQ(LevelPlayer::heldBooster(), SkillType_Rainbow);
    EXPECT_TRUE(player.settleHeldBooster(shooter(), &frame)) << "given back, not held";
    EXPECT_EQ(LevelPlayer::heldBooster(), SkillType_None);
    EXPECT_TRUE(game()->getGamePetLayer()->isPropEnded()) << "cancelled, not fired";
}

}  // namespace
