// A booster on the shooter that no aim fires goes back: the bar shows its
// cancel whatever the use it came from. On the rainbow's unlock level (a
// charged use, which shows no cancel) a board of the top row alone leaves the
// rainbow only empty cells of row 1 to land in, which it refuses.
#include <gtest/gtest.h>

#include "components/SkillsModule/PetsLayer.h"
#include "components/SkillsModule/SkillsBarUI.h"
#include "components/SkillsModule/SkillsModule.h"
#include "levelplay/LevelFlowFixture.h"

namespace {

class StuckBoosterCancelTest : public LevelFlowFixture {
protected:
    static constexpr int kRainbowLevel = 13;  // its unlock and guide level

    void enterWithBoard(const std::vector<std::string>& rows) {
        useLevels(std::vector<DrawnLevel>(20, DrawnLevel{LevelGameMode_NoBuddy, 20, rows}));
        launch();
        ASSERT_EQ(SkillsModule::getInstance()->getUnlockLevel(SkillType_Rainbow), kRainbowLevel);
        // Its booster lesson closed as a tap on its mask does.
        ASSERT_TRUE(enterLevelClosingGuides(kRainbowLevel)) << "opening stopped at " << flow()->getTipsStep();
    }
    static SkillsBarUI* bar() { return game()->getMGameLayer()->getSkillsBar(); }
    static PetsLayer* pets() { return game()->getGamePetLayer(); }
    static bool cancelShown() {
        engine::Node* cancel = bar()->getCcbVarByName<engine::Node>("btn_cancel_node");
        return cancel && cancel->isVisible();
    }
    // The rainbow's button tapped: the use the bar gives on this level.
    static void takeRainbow() {
        SkillsBtnUI* button = bar()->getSkillBtn(SkillType_Rainbow);
        ASSERT_NE(button, nullptr);
        button->getUseButton()->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
        ASSERT_EQ(pets()->getSkillType(), SkillType_Rainbow);
        step(1.f);
    }
};

TEST_F(StuckBoosterCancelTest, ARainbowNoAimFiresGoesBackThroughTheCancel) {
    enterWithBoard({" B B R R Y Y B B R R"});
    takeRainbow();
    EXPECT_EQ(bar()->getSkillsTag(), SkillsTag_Charged) << "its unlock level's use offers no cancel of its own";
    EXPECT_TRUE(shooter()->noAimFires(*pets()->getSkills()));
    ASSERT_TRUE(cancelShown()) << "no aim fires it: the bar gives it back";
    // A release anywhere strikes nothing; the cancel stays.
    shootAt(shooter()->getShooterUI()->getShootBubbleWorldPos() + engine::Vec2(0.f, 400.f));
    step(0.5f);
    EXPECT_EQ(pets()->getSkillType(), SkillType_Rainbow);
    EXPECT_TRUE(cancelShown());
    bar()->onClickCancel(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    ASSERT_TRUE(stepUntil([] { return pets()->getSkillType() == SkillType_None; }, 2.f));
    step(1.f);
    const int shots = model()->getStepNum();
    shootAt(shooter()->getShooterUI()->getShootBubbleWorldPos() + engine::Vec2(0.f, 400.f));
    EXPECT_TRUE(stepUntil([shots] { return model()->getStepNum() < shots; }, 3.f)) << "the shooter fires again";
}

TEST_F(StuckBoosterCancelTest, ARainbowSomeAimFiresKeepsTheUseWithoutACancel) {
    enterWithBoard({" B B R R Y Y B B R R", "R R Y Y B B B R R Y Y"});
    takeRainbow();
    EXPECT_FALSE(shooter()->noAimFires(*pets()->getSkills()));
    EXPECT_FALSE(cancelShown());
}

}  // namespace
