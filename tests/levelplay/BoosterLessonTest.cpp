// The in-level booster lesson: it lifts the level's taught booster out of the
// bar, swallows touches, counts none until "in" has ended, and a press on the
// button puts it back and presses it through the bar.
#include <gtest/gtest.h>

#include "LevelFlowFixture.h"
#include "components/Guide/GuidePropIn.h"
#include "components/Shop/ShopModule.h"
#include "components/SkillsModule/SkillsBarUI.h"
#include "components/SkillsModule/SkillsBtnUI.h"
#include "components/SkillsModule/SkillsModule.h"
#include "core/gamedata/ItemModule.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/2d/Label.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"

namespace {

class BoosterLessonTest : public LevelFlowFixture {};

TEST_F(BoosterLessonTest, TouchesCountOnlyAfterInAndOnlyOnTheButton) {
    // The bomb is taught on level number 6 (index 5).
    SkillsInfo bomb = *SkillsModule::getInstance()->getSkillsInfo(SkillType_Bomb);
    bomb.unlockLevel = 6;
    SkillsModule::getInstance()->setSkillsInfoForTest(SkillType_Bomb, bomb);
    useLevels(std::vector<DrawnLevel>(9, DrawnLevel{1, 20, {" B B R R B B R R", "R R B B R R B B"}}));
    MPlayerData::getInstance()->unLockLevel(8, 3);
    ItemModule::getInstance()->exchangeItems(0, ItemProp_Bomb, 2 - ItemModule::getInstance()->getItemCount(ItemProp_Bomb));
    launch();
    ASSERT_TRUE(enterLevel(5));
    SkillsBarUI* bar = game()->getMGameLayer()->getSkillsBar();
    SkillsBtnUI* button = bar->getSkillBtn(SkillType_Bomb);
    ASSERT_NE(button, nullptr);
    engine::Node* home = button->getParent();

    auto* lesson = dynamic_cast<GuidePropIn*>(QCoreLayer::Layer("guide_propin"));
    ASSERT_NE(lesson, nullptr);
    game()->addChild(lesson, 2000);
    lesson->setContent();
    EXPECT_EQ(button->getParent(), lesson->getCcbVarByName<engine::Node>("anchor_skill_btn"));
    EXPECT_FALSE(button->getUseButton()->isEnabled());
    EXPECT_EQ(lesson->getCcbVarByName<engine::Label>("lb")->getString(),
              ShopModule::getInstance()->getItemInfo(bomb.shopId)->name);
    const engine::Size size = button->getContentSize();
    const engine::Vec2 onButton =
        button->getParent()->convertToWorldSpace(button->getPosition() + engine::Vec2(size.width / 2, size.height / 2));

    engine::TouchInjector::getInstance()->tap(onButton);
    EXPECT_FALSE(lesson->isAcceptingTouches());
    EXPECT_NE(button->getParent(), home) << "before in ends a touch does nothing";
    ASSERT_TRUE(stepUntil([lesson] { return lesson->isAcceptingTouches(); }, 1.f));

    int beneath = 0;
    auto* probe = engine::EventListenerTouchOneByOne::create();
    probe->onTouchBegan = [&beneath](engine::Touch*, engine::Event*) { return ++beneath, false; };
    game()->getEventDispatcher()->addEventListenerWithFixedPriority(probe, 1);
    engine::TouchInjector::getInstance()->tap(onButton + engine::Vec2(0, size.height * 4 + 100));
    EXPECT_NE(button->getParent(), home) << "a touch beside the button does nothing";
    EXPECT_EQ(beneath, 0) << "and reaches nothing beneath";
    game()->getEventDispatcher()->removeEventListener(probe);

    engine::TouchInjector::getInstance()->tap(onButton);
    EXPECT_EQ(button->getParent(), home);
    EXPECT_FALSE(lesson->isAcceptingTouches());
    EXPECT_TRUE(button->getUseButton()->isEnabled());
    // Pressed through the bar: on the level it comes in at, the bar shows its tips.
    EXPECT_NE(bar->getTipsLayer(), nullptr);
}

}  // namespace
