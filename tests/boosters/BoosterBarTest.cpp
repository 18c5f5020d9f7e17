// The in-level booster bar on levels entered as the game enters them: what a
// tap does by status, charging the rocket and the bomb with the one free
// booster each reports, and what a use costs once it is fired.
#include <gtest/gtest.h>

#include "components/GamePower/GamePowerSelectHighlight.h"
#include "components/GameUI/MGameLayer.h"
#include "components/HomeUI/Map/MapLevelController.h"
#include "components/SkillsModule/PetsLayer.h"
#include "components/SkillsModule/SkillsBarUI.h"
#include "components/SkillsModule/SkillsModule.h"
#include "components/Statistics/GTUserCustomIntDicMgr.h"
#include "components/Statistics/SkillsStatistics.h"
#include "core/gamedata/ItemModule.h"
#include "engine/base/UserDefault.h"
#include "gtuser2/GTUser.h"
#include "levelplay/LevelFlowFixture.h"

namespace {

// decideTap works from its arguments alone, so the table runs without a level. At level 12, past
// unlock and away from the guide, a normal button goes by charge first, then items, then the
// offer: progress 1 with one item uses the charge, progress 0.5 with one item uses the item, and
// progress 0 with none offers one.
TEST(BoosterTapTable, StatusChargeAndLevelDecideTheUse) {
    using Bar = SkillsBarUI;
    struct Case {
        const char* what;
        SkillsBtnStatus status;
        float progress;
        int level, owned;
        Bar::TapResult result;
    };
    // Unlock level 10, guide level 18 (a booster with both).
    const Case cases[] = {
        {"locked shows its unlock level", SkillsBtnStatus_Locked, 1.f, 5, 3, Bar::Tap_ShowTips},
        {"full and charged", SkillsBtnStatus_Full, 1.f, 12, 0, Bar::Tap_UseCharged},
        {"unlimited on the unlock level", SkillsBtnStatus_Unlimited, 0.f, 10, 0, Bar::Tap_UseCharged},
        {"unlimited elsewhere spends an item", SkillsBtnStatus_Unlimited, 0.f, 18, 0, Bar::Tap_UseItem},
        {"normal on the unlock level", SkillsBtnStatus_Normal, 0.f, 10, 2, Bar::Tap_Nothing},
        {"normal with an item", SkillsBtnStatus_Normal, 0.5f, 12, 1, Bar::Tap_UseItem},
        {"normal, charged, with an item", SkillsBtnStatus_Normal, 1.f, 12, 1, Bar::Tap_UseCharged},
        {"normal without items offers one", SkillsBtnStatus_Normal, 0.f, 12, 0, Bar::Tap_BuyOne},
        {"no offer on the guide level", SkillsBtnStatus_Normal, 0.f, 18, 0, Bar::Tap_Nothing},
        {"no offer below the unlock level", SkillsBtnStatus_Normal, 0.f, 9, 0, Bar::Tap_Nothing},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Bar::decideTap(c.status, c.progress, c.level, 10, 18, c.owned), c.result) << c.what;
    }
}

// Tests enter a level, tap a button or feed the bar's progress calls directly, then compare the
// bar, the pet layer, the shooter and the item counts. The pet layer and the shooter drop a
// booster at different moments, so both are checked.
class BoosterBarTest : public LevelFlowFixture {
protected:
    void SetUp() override {
        LevelFlowFixture::SetUp();
        DrawnLevel level{1, 20, {" B B R R Y Y B B R R", "R R Y Y B B R R Y Y B", " Y Y B B R R Y Y B B"}};
        // Twenty copies cover the levels entered here, 5 and 11. Level 5 has the bomb unlocked (3)
        // but not the rocket (10); level 11 has both.
        useLevels(std::vector<DrawnLevel>(20, level));
        launch();
    }
    void enter(int level) {
        ASSERT_TRUE(enterLevel(level)) << "opening stopped at " << flow()->getTipsStep();
        // The shooter may not exist yet when the opening ends, so the null check comes before the
        // question whether it is ready.
        ASSERT_TRUE(stepUntil([] { return shooter() && shooter()->isShooterReady(); }, 5.f));
    }
    static SkillsBarUI* bar() { return game()->getMGameLayer()->getSkillsBar(); }
    static PetsLayer* pets() { return game()->getGamePetLayer(); }
    static void tap(SkillType type) {
        SkillsBtnUI* button = bar()->getSkillBtn(type);
        ASSERT_NE(button, nullptr);
        ASSERT_NE(button->getUseButton(), nullptr);
        button->getUseButton()->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    }
    // The end of the strike is not the end of the shot: the wait also needs the shooter to have
    // let go of the booster, or the checks on cost and charge would come too early.
    void fire() {
        const engine::Vec2 from = shooter()->getShooterUI()->getShootBubbleWorldPos();
        shootAt(from + engine::Vec2(0.f, 600.f));
        ASSERT_TRUE(stepUntil(
            [] { return pets()->isPropEnded() && shooter()->getPropType() == SkillType_None; }, 5.f));
    }
};

TEST_F(BoosterBarTest, HighlightMarkersAreReusedNotRemade) {
    GamePowerSelectHighlight* layer = GamePowerSelectHighlight::create();
    // Cell (1, 1) is given twice and must share one marker, so three points use two markers.
    layer->highlightSet({engine::Vec2(1, 1), engine::Vec2(1, 1), engine::Vec2(2, 1)});
    EXPECT_EQ(layer->getUsedMarkers().size(), 2u) << "one marker per distinct cell";
    EXPECT_EQ(layer->getMarkerCount(), 2u);
    layer->highlightClean();
    // Two new cells need two markers, just what the cleaned layer has free, so the count stays at
    // 2 instead of growing to 4.
    layer->highlightSet({engine::Vec2(3, 2), engine::Vec2(4, 2)});
    EXPECT_EQ(layer->getMarkerCount(), 2u) << "cleaning frees the markers for the next prompt";
    EXPECT_EQ(layer->getUsedMarkers(), (std::vector<int>{0, 1})) << "in creation order";
}

TEST_F(BoosterBarTest, TheRocketFillsOnSevenScoringShotsAndReportsOneFreeRocket) {
    enter(11);
    SkillsBtnUI* rocket = bar()->getSkillBtn(SkillType_Rock);
    ASSERT_NE(rocket, nullptr);
    // Six scoring shots stop one short of the seven needed, so the break that follows still finds
    // a run it can lose.
    for (int shot = 0; shot < 6; ++shot) bar()->updateRockProgress(0, 3);
    bar()->updateRockProgress(0, 0);
    EXPECT_EQ(rocket->getContinueTimes(), 0) << "a break below seven loses the run";
    // The default is false, so a true answer can only come from a stored flag.
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("UserData_ComboBreakTips", false));
    // The count starts again from zero after the break: seven more shots give 7 / 7 = 1. The
    // amounts now sit in both arguments, and each shot still counts once.
    for (int shot = 0; shot < 7; ++shot) bar()->updateRockProgress(1, 2);
    EXPECT_FLOAT_EQ(rocket->getProgress(), 1.f);
    EXPECT_EQ(rocket->getBtnStatus(), SkillsBtnStatus_Full);
    EXPECT_TRUE(SkillsModule::getInstance()->isSkillsFulled(SkillType_Rock));
    // One more scoring shot and then a break, both after the rocket is full: the first must not
    // report a second rocket, the second must not take the charge.
    bar()->updateRockProgress(0, 1);
    bar()->updateRockProgress(0, 0);
    EXPECT_EQ(SkillsStatistics::getInstance()->getPropRockPowerTotalNum(), 1) << "one free rocket, not two";
    EXPECT_EQ(bar()->getRockFullCount(), 1);
    EXPECT_FLOAT_EQ(rocket->getProgress(), 1.f) << "a full charge is never lost to a break";
}

TEST_F(BoosterBarTest, TheBombFillsOnTwentyDroppedBubblesOverAnyShots) {
    enter(5);
    SkillsBtnUI* bomb = bar()->getSkillBtn(SkillType_Bomb);
    ASSERT_NE(bomb, nullptr);
    // 6 + 0 + 7 + 0 + 6 = 19 of 20, one bubble short. The zeros stand between the drops to show
    // that, unlike the rocket, the bomb has no run to lose.
    for (int dropped : {6, 0, 7, 0, 6}) bar()->onComboEvent(dropped, 3);
    EXPECT_FLOAT_EQ(bomb->getProgress(), 19.f / 20.f) << "a shot that drops nothing takes nothing away";
    // The twentieth bubble fills the bomb. The second argument is 0 here, so the dropped bubbles
    // alone do it.
    bar()->onComboEvent(1, 0);
    EXPECT_EQ(bomb->getBtnStatus(), SkillsBtnStatus_Full);
    EXPECT_EQ(SkillsStatistics::getInstance()->getPropBombPowerTotalNum(), 1);
    // The level set changes in the middle of the level, and the bomb is emptied before the next
    // drop. Thirty bubbles would overfill it elsewhere, so a progress of 0 shows that this path is
    // closed in set 18.
    MapLevelController::getInstance()->setGameLevelType(18);
    bomb->resetProcess();
    bar()->onComboEvent(30, 0);
    EXPECT_FLOAT_EQ(bomb->getProgress(), 0.f)
        << "level set 18 charges the bomb by collecting fallen bubbles only";
}

TEST_F(BoosterBarTest, AnOwnedRocketIsSpentWhenFiredAndLeavesAFullChargeInPlace) {
    ItemModule::getInstance()->exchangeItems(0, ItemProp_Rock, 1);
    enter(11);
    SkillsBtnUI* rocket = bar()->getSkillBtn(SkillType_Rock);
    // The run and the bar are set together, as three scoring shots out of seven would leave them.
    // The rocket is then not charged, so the tap has to fall back on the owned item.
    rocket->setContinueTimes(3);
    rocket->setProgress(3.f / 7.f);
    // Luck and moves are read before the tap, so the later comparisons cover the whole use, from
    // tap to completed shot.
    const int luck = model()->getAdditionalShootBubNumForLucky();
    const int moves = model()->getStepNum();
    tap(SkillType_Rock);
    EXPECT_EQ(pets()->getSkillType(), SkillType_Rock);
    EXPECT_EQ(bar()->getSkillsTag(), SkillsTag_Item);
    // A use paid by an item can still be cancelled before the shot; the charged use in the next
    // test cannot.
    EXPECT_TRUE(bar()->allowCancel());
    EXPECT_TRUE(SkillsModule::getInstance()->isSkillsFired(SkillType_Rock));
    tap(SkillType_Bomb);
    EXPECT_EQ(pets()->getSkillType(), SkillType_Rock) << "one booster at a time";
    step(0.1f);
    fire();
    EXPECT_EQ(ItemModule::getInstance()->getItemCount(ItemProp_Rock), 0) << "one item, placement 5";
    EXPECT_EQ(model()->getAdditionalShootBubNumForLucky(), luck + 4);
    EXPECT_EQ(model()->getStepNum(), moves) << "a booster shot is not a move";
    EXPECT_FLOAT_EQ(rocket->getProgress(), 3.f / 7.f) << "an item use keeps the charge";
}

TEST_F(BoosterBarTest, AChargedUseInLevelSet18CostsAMoveAndEmptiesTheCharge) {
    // The level set is chosen before entering, so it is in force from the opening on.
    MapLevelController::getInstance()->setGameLevelType(18);
    enter(11);
    SkillsBtnUI* rocket = bar()->getSkillBtn(SkillType_Rock);
    for (int shot = 0; shot < 7; ++shot) bar()->updateRockProgress(0, 3);
    ASSERT_EQ(rocket->getBtnStatus(), SkillsBtnStatus_Full);
    const int moves = model()->getStepNum();
    tap(SkillType_Rock);
    // No item was given in this test, so the use can be paid by nothing but the charge.
    EXPECT_EQ(bar()->getSkillsTag(), SkillsTag_Charged);
    EXPECT_FALSE(bar()->allowCancel());
    step(0.1f);
    fire();
    // The same rocket paid by an item, outside set 18, left the move count alone in the test
    // before.
    EXPECT_EQ(model()->getStepNum(), moves - 1);
    EXPECT_EQ(SkillsStatistics::getInstance()->getPropRockPowerUseNum(), 1);
    EXPECT_FLOAT_EQ(rocket->getProgress(), 0.f) << "a charged use empties the charge";
    EXPECT_EQ(rocket->getBtnStatus(), SkillsBtnStatus_Normal);
}

// Between a strike's end and its shot's completion (the turn's drops and end
// check) the shooter still holds the booster: a use then, by a tap or a replayed
// step, is refused and leaves the tag of the one in play, so a charge fills one
// rocket and is emptied once, and no item is spent for it.
TEST_F(BoosterBarTest, AUseWhileTheLastBoostersShotCompletesIsRefused) {
    // The item is there so that a wrongly accepted use would have something to spend.
    ItemModule::getInstance()->exchangeItems(0, ItemProp_Rock, 1);
    enter(11);
    SkillsBtnUI* rocket = bar()->getSkillBtn(SkillType_Rock);
    for (int shot = 0; shot < 7; ++shot) bar()->updateRockProgress(0, 3);
    ASSERT_EQ(rocket->getBtnStatus(), SkillsBtnStatus_Full);
    tap(SkillType_Rock);
    ASSERT_EQ(bar()->getSkillsTag(), SkillsTag_Charged);
    step(0.1f);
    const engine::Vec2 from = shooter()->getShooterUI()->getShootBubbleWorldPos();
    shootAt(from + engine::Vec2(0.f, 600.f));
    // This waits for the strike alone, not for the shooter as fire() does, in order to stop
    // between the two.
    ASSERT_TRUE(stepUntil([] { return pets()->isPropEnded(); }, 5.f));
    // Without this check the loop below could run after the shot has completed, when a use is no
    // longer refused for this reason.
    ASSERT_EQ(shooter()->getPropType(), SkillType_Rock) << "the shot has not completed";
    // Both ways of paying are tried. After the item request the tag must still read charged,
    // because the completing shot settles by that tag: had it changed to item, the charge would
    // stay full and the item would go.
    for (const SkillsTag tag : {SkillsTag_Item, SkillsTag_Charged}) {
        bar()->useSkills(SkillType_Rock, tag);
        EXPECT_EQ(pets()->getSkillType(), SkillType_None) << "refused";
        EXPECT_EQ(bar()->getSkillsTag(), SkillsTag_Charged) << "the tag of the rocket in play";
    }
    ASSERT_TRUE(stepUntil([] { return shooter()->getPropType() == SkillType_None; }, 5.f));
    EXPECT_FLOAT_EQ(rocket->getProgress(), 0.f) << "the charge is emptied";
    EXPECT_EQ(rocket->getBtnStatus(), SkillsBtnStatus_Normal);
    EXPECT_EQ(ItemModule::getInstance()->getItemCount(ItemProp_Rock), 1) << "no item spent";
    // The extra half second would show a refused use that had been kept and was loaded later.
    step(0.5f);
    EXPECT_EQ(pets()->getSkillType(), SkillType_None) << "no second rocket on the shooter";
}

// A replayed use takes the tag the play's tap took: what the tap table says.
TEST_F(BoosterBarTest, AReplayedUseTakesTheTagOfTheTap) {
    ItemModule::getInstance()->exchangeItems(0, ItemProp_Rock, 1);
    enter(11);
    SkillsBtnUI* rocket = bar()->getSkillBtn(SkillType_Rock);
    EXPECT_EQ(bar()->tapUseTag(SkillType_Rock), SkillsTag_Item) << "owned, not charged";
    rocket->setProgress(1.f);
    // The status is put back to normal explicitly, so the answer has to come from the progress,
    // whatever setting the progress did to the button. The owned item is still there, and the
    // charge goes before it.
    rocket->setBtnStatus(SkillsBtnStatus_Normal);
    EXPECT_EQ(bar()->tapUseTag(SkillType_Rock), SkillsTag_Charged) << "charged, the button not yet shown full";
}

TEST_F(BoosterBarTest, CancellingGivesTheBubbleBack) {
    ItemModule::getInstance()->exchangeItems(0, ItemProp_Bomb, 2);
    enter(5);
    tap(SkillType_Bomb);
    ASSERT_EQ(pets()->getSkillType(), SkillType_Bomb);
    bar()->cancelSkills();
    // The pet layer is empty at once, but the shooter is given half a second to take its bubble
    // back before it is checked.
    EXPECT_EQ(pets()->getSkillType(), SkillType_None);
    step(0.5f);
    EXPECT_EQ(shooter()->getPropType(), SkillType_None);
    EXPECT_EQ(ItemModule::getInstance()->getItemCount(ItemProp_Bomb), 2) << "nothing is spent";
}

TEST_F(BoosterBarTest, EachPausePressIsCountedAndReported) {
    enter(5);
    GTUserCustomIntDicMgr* counters = GTUserCustomIntDicMgr::getInstance();
    // Counting starts from whatever value is already there, so the test does not depend on a fresh
    // counter.
    const int before = counters->getClickGameSettingTimes();
    for (int press = 1; press <= 2; ++press) {
        // The handler is called directly with a null sender, so it must work without one.
        bar()->onPauseClicked(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
        EXPECT_EQ(counters->getClickGameSettingTimes(), before + press);
        EXPECT_EQ(
            gtuser2::GTUser::getInstance()->getCustomInt(GTUserCustomIntDicMgr::kClickGameSettingTimesKey),
            before + press);
    }
    counters->alterClickGameSettingTimes(0);
    EXPECT_EQ(counters->getClickGameSettingTimes(), before + 2) << "nothing added, nothing reported";
}

}  // namespace
