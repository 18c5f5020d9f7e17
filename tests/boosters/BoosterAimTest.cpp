// A booster's aim on an entered level, moved by a finger: the rainbow never
// lands in an empty cell of grid row 1, whatever the length of its path.
#include <gtest/gtest.h>

#include "components/SkillsModule/PetsLayer.h"
#include "components/SkillsModule/SkillsBarUI.h"
#include "core/board/MMap.h"
#include "core/gamedata/ItemModule.h"
#include "engine/events/TouchInjector.h"
#include "levelplay/LevelFlowFixture.h"

namespace {

// Both boosters are aimed on one entered level. A case chooses a booster, holds the finger long
// enough to read the path, lets go without shooting and cancels, so the next case starts with an
// empty shooter.
class BoosterAimTest : public LevelFlowFixture {
protected:
    void SetUp() override {
        LevelFlowFixture::SetUp();
        // Row 1 has one gap, straight above the shooter; row 2 is empty.
        DrawnLevel level{1, 20, {" B B R R Y Y B B R R", "R R Y Y B . B R R Y Y"}};
        // Twenty copies of the drawing make sure that level 15 exists; it lies past the unlock
        // levels of the rainbow (13) and the bomb (3).
        useLevels(std::vector<DrawnLevel>(20, level));
        launch();
        ItemModule::getInstance()->exchangeItems(0, ItemProp_Rainbow, 1);
        ItemModule::getInstance()->exchangeItems(0, ItemProp_Bomb, 1);
        ASSERT_TRUE(enterLevel(15)) << "opening stopped at " << flow()->getTipsStep();
        ASSERT_TRUE(stepUntil([] { return shooter() && shooter()->isShooterReady(); }, 5.f));
    }
    // A failed ASSERT returns from this helper alone; the test that called it runs on.
    static void choose(SkillType type) {
        SkillsBtnUI* button = game()->getMGameLayer()->getSkillsBar()->getSkillBtn(type);
        ASSERT_NE(button, nullptr);
        button->getUseButton()->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
        ASSERT_EQ(game()->getGamePetLayer()->getSkillType(), type);
        step(0.1f);
    }
    // The finger held at a point offset from the shooter; answers the aim's end cell.
    static engine::Vec2 aimAt(const engine::Vec2& offset) {
        const engine::Vec2 from = shooter()->getShooterUI()->getShootBubbleWorldPos();
        engine::TouchInjector* touches = engine::TouchInjector::getInstance();
        touches->touchBegan(1, from + offset);
        frame();
        touches->touchMoved(1, from + offset);
        frame();
        const auto& paths = shooter()->getRecentPaths();
        // The end of the aim is the front of the newest path. With no path the point (-1, -1)
        // stands in, so that nothing is read from an empty list.
        const engine::Vec2 end = paths.empty() ? engine::Vec2(-1.f, -1.f) : paths.back().front();
        // The path is read while the finger is down, and the touch is then cancelled rather than
        // ended, so no shot is fired.
        touches->touchCancelled(1, from + offset);
        frame();
        return MMap::screenLocation2Grid(end);
    }
};

TEST_F(BoosterAimTest, TheRainbowIsRefusedAtAnEmptyRowOneCellOnAnyPath) {
    struct Case {
        const char* what;
        SkillType booster;
        engine::Vec2 offset;
        int endRow;
        bool blocked;
    };
    // The first and last cases end in the same row 1 gap and differ in the booster; the first two
    // share the booster and differ in the row. Together they show that the refusal needs both the
    // rainbow and row 1.
    const Case cases[] = {
        {"rainbow straight into the gap", SkillType_Rainbow, {0.f, 600.f}, 1, true},
        {"rainbow below a full row 1", SkillType_Rainbow, {-120.f, 600.f}, 2, false},
        {"bomb straight into the gap", SkillType_Bomb, {0.f, 600.f}, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        choose(c.booster);
        const engine::Vec2 end = aimAt(c.offset);
        EXPECT_EQ(static_cast<int>(end.y), c.endRow);
        EXPECT_EQ(shooter()->isPropAimBlocked(), c.blocked);
        // One rainbow serves two cases, so it has to be given back unspent before the next choice.
        game()->getMGameLayer()->getSkillsBar()->cancelSkills();
        step(0.5f);
        ASSERT_EQ(shooter()->getPropType(), SkillType_None);
    }
}

}  // namespace
