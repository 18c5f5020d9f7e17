// The prize wheel screen on a launched app: the slow-down's timings and end
// angle as a table of cases, the spin driven frame by frame from the panda's
// "rotate" event (clicks before full speed ignored), a forced slot, the payout
// through the inventory and the grade climb with its dialog.
#include <gtest/gtest.h>

#include <cmath>

#include "HomeFixture.h"
#include "components/Activity/JackPot/RouletteModule.h"
#include "components/Activity/JackPot/RouletteTickTime.h"
#include "components/Activity/JackPot/RouletteUI.h"
#include "core/gamedata/ItemModule.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/renderer/GLProgramState.h"

namespace {

// The angle reduced into [0, 360).
float wrapped(float degrees) {
    // fmod keeps the sign of its input, so a negative remainder is lifted by one turn: -135
    // becomes 225.
    float r = std::fmod(degrees, 360.f);
    return r < 0.f ? r + 360.f : r;
}
// Distance on the circle.
float angleGap(float a, float b) {
    const float d = std::fabs(wrapped(a) - wrapped(b));
    // Takes the shorter way round: 359 and 1 differ by 358 directly, but the gap is 2.
    return std::fmin(d, 360.f - d);
}

TEST(RouletteStopPlanTest, SlowDownLandsEveryStartOnItsSlot) {
    // Braking starts at 180 and eases by 50 a second down to 10, which takes (180 - 10) ÷ 50 = 3.4
    // s. From -400 degrees a second the speed is then -400 + 180 × 3.4 - 25 × 3.4² = -77. Constant
    // braking at 10 needs another 7.7 s, and both phases together turn the wheel by -943.58
    // degrees.
    const RouletteUI::StopPlan base = RouletteUI::StopPlan::make(180.f, 50.f, 10.f, 0.f, 0);
    EXPECT_FLOAT_EQ(base.t1, 3.4f);
    EXPECT_NEAR(base.v1, -77.f, 1e-3f);
    EXPECT_NEAR(base.t2, 7.7f, 1e-4f);
    EXPECT_NEAR(base.o, -943.58f, 0.01f);

    const struct {
        float d, j, a, start;
        int slot;
    } cases[] = {
        {180, 50, 10, 0, 0},      {180, 50, 10, 0, 3},     {180, 50, 10, -1234.5f, 7}, {180, 50, 10, 359.f, 1},
        {180, 50, 10, -90.f, 5},  {200, 60, 20, -10.f, 2}, {150, 60, 15, -5000.f, 6},  {180, 50, 10, 223.58f, 0},
    };
    for (const auto& c : cases) {
        const RouletteUI::StopPlan p = RouletteUI::StopPlan::make(c.d, c.j, c.a, c.start, c.slot);
        // Asking one second past the end also checks that the offset holds its final value instead
        // of running on.
        const float end = c.start + p.offsetAt(p.duration() + 1.f);
        EXPECT_LT(angleGap(end, -45.f * c.slot), 0.01f) << "start " << c.start << " slot " << c.slot;
        // x is the extra turn made at full speed before braking, less than one full circle, and u
        // is the time it takes. From start 0 to slot 0 the free slow-down ends at -943.58, so x is
        // -136.42 to reach -1080, three whole turns, and u is about 0.34 s.
        EXPECT_GT(p.x, -360.f);
        EXPECT_LE(p.x, 0.f);
        EXPECT_FLOAT_EQ(p.u, p.x / -400.f);
        // The turn is continuous across the phases and never turns back.
        float last = 0.f;
        for (float e = 0.f; e < p.duration() + 0.1f; e += 0.05f) {
            const float offset = p.offsetAt(e);
            // The wheel turns towards negative angles, so the offset may only fall; the small
            // margin allows for float rounding.
            EXPECT_LE(offset, last + 1e-3f) << "at " << e << " s";
            last = offset;
        }
        // These are the joints between the phases: x after the full-speed part, then x + l1 once
        // the easing brake is done.
        EXPECT_NEAR(p.offsetAt(p.u), p.x, 1e-3f);
        EXPECT_NEAR(p.offsetAt(p.u + p.t1), p.x + p.l1, 1e-2f);
    }
    // An extra turn of 0: the free slow-down already ends on the target.
    const RouletteUI::StopPlan onTarget = RouletteUI::StopPlan::make(180.f, 50.f, 10.f, -base.o, 0);
    // Starting at +943.58 cancels the free slow-down exactly, so no extra turn is needed to land
    // on slot 0.
    EXPECT_NEAR(onTarget.x, 0.f, 1e-3f);
    EXPECT_NEAR(onTarget.u, 0.f, 1e-5f);
}

// Plays the wheel through its states: show starts it, frames bring it to full speed, a click stops
// it and a second click collects the prize. The helpers must be used in that order, since stopOn
// needs a wheel at full speed.
class RouletteScreenTest : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        launchToHomePage();
        wheel = RouletteUI::getInstance();
        ASSERT_NE(wheel, nullptr);
    }
    static RouletteModule* state() { return RouletteModule::getInstance(); }
    static float rotation(const char* name) {
        return RouletteUI::getInstance()->getCcbVarByName<engine::Node>(name)->getRotation();
    }
    // Opens the wheel and steps until it turns at full speed.
    void openAtFullSpeed() {
        wheel->show([this] { ++closed; });
        ASSERT_EQ(wheel->getState(), RouletteUI::WheelState_Starting);
        // The time limit turns a wheel that fails to reach full speed into a test failure instead
        // of an endless loop.
        ASSERT_TRUE(stepUntil([this] { return wheel->getState() == RouletteUI::WheelState_FullSpeed; }, 5.f));
        EXPECT_EQ(wheel->getSpeed(), RouletteUI::kFullSpeed);
    }
    void stopOn(int slot) {
        // The slot has to be forced before the click, because the click is what begins the stop.
        state()->setVipIndex(slot);
        wheel->onClick();
        ASSERT_EQ(wheel->getState(), RouletteUI::WheelState_Stopping);
        // The click sets the state, but braking is checked only after a frame has run.
        frame();
        ASSERT_TRUE(wheel->isDecelerating());
        // With the sample configuration a stop lasts at most about 0.9 + 3.4 + 7.7 = 12 s, so 15 s
        // is enough.
        ASSERT_TRUE(stepUntil([this] { return !wheel->isDecelerating(); }, 15.f));
    }

    RouletteUI* wheel = nullptr;
    int closed = 0;
};

TEST_F(RouletteScreenTest, ClicksBeforeFullSpeedAreIgnoredAndTheStopLandsOnTheForcedSlot) {
    wheel->show([this] { ++closed; });
    EXPECT_EQ(wheel->getParent(), director()->getRunningScene());
    EXPECT_EQ(wheel->getLocalZOrder(), 10002);
    for (int i = 0; i < 30; ++i) {
        wheel->onClick();
        frame();
    }
    EXPECT_EQ(wheel->getState(), RouletteUI::WheelState_Starting) << "still starting";
    ASSERT_TRUE(stepUntil([this] { return wheel->getState() == RouletteUI::WheelState_FullSpeed; }, 5.f));
    stopOn(3);
    EXPECT_EQ(wheel->getPrizeSlot(), 3);
    // Slots are 45 degrees apart, so slot 3 rests at -135. The gap is taken on the circle because
    // the wheel has made several whole turns by then.
    EXPECT_LT(angleGap(rotation("rotate1"), -135.f), 0.01f);
    // Both nodes must carry exactly the same angle, or the two parts of the wheel would drift
    // apart.
    EXPECT_EQ(rotation("rotate1"), rotation("rotate2"));
    EXPECT_EQ(wheel->getStopPlan().t1, 3.4f) << "the sample configuration's D 180, J 50, A 10";
    EXPECT_EQ(wheel->getCcbVarByName<engine::Label>("lb")->getString(), "随机到 3");
}

TEST_F(RouletteScreenTest, CollectingPaysTheSlotThenRaisesTheGradeWithItsDialog) {
    openAtFullSpeed();
    stopOn(3);  // item 2, one piece at grade 1
    // The count is read after the stop and before the collecting click, so the difference is the
    // payout alone.
    const int before = ItemModule::getInstance()->getItemCount(2);
    wheel->onClick();
    EXPECT_EQ(wheel->getState(), RouletteUI::WheelState_Collected);
    EXPECT_EQ(ItemModule::getInstance()->getItemCount(2), before + 1) << "paid at the click, before any show";
    ASSERT_TRUE(stepUntil([this] { return wheel->getChildByTag(RouletteUI::kDialogTag) != nullptr; }, 5.f));
    // By the time the dialog appears the grade has already risen, so the dialog, the jackpot label
    // and slot 0 all show the 3000 of grade 2.
    EXPECT_EQ(state()->getGrade(), 2);
    auto* dialog = dynamic_cast<QCoreLayer*>(wheel->getChildByTag(RouletteUI::kDialogTag));
    EXPECT_EQ(dialog->getCcbVarByName<engine::Label>("lbCoin")->getString(), "x3000");
    EXPECT_EQ(wheel->getCcbVarByName<engine::Label>("lb_jackpot")->getString(), "x3000");
    auto* slot0 = wheel->getCcbVarByName<QCoreLayer>("item_0");
    EXPECT_EQ(slot0->getCcbVarByName<engine::Label>("lbNum")->getString(), "x3000");
    // No further click is needed: the wheel closes by itself and calls back once, taking the
    // dialog away with it.
    ASSERT_TRUE(stepUntil([this] { return closed == 1; }, 5.f));
    EXPECT_EQ(wheel->getParent(), nullptr);
    EXPECT_EQ(wheel->getChildByTag(RouletteUI::kDialogTag), nullptr);
}

TEST_F(RouletteScreenTest, AtGradeFourTheWheelClosesWithoutTheDialog) {
    // Three upgrades take the grade from 1 to 4, the highest, where collecting has no new grade to
    // announce.
    for (int i = 0; i < 3; ++i) state()->upgrade();
    ASSERT_EQ(state()->getGrade(), 4);
    openAtFullSpeed();
    stopOn(6);  // item 6, four pieces
    const int before = ItemModule::getInstance()->getItemCount(6);
    wheel->onClick();
    EXPECT_EQ(ItemModule::getInstance()->getItemCount(6), before + 4);
    ASSERT_TRUE(stepUntil([this] { return closed == 1; }, 5.f));
    EXPECT_EQ(state()->getGrade(), 4);
    EXPECT_EQ(wheel->getChildByTag(RouletteUI::kDialogTag), nullptr);

    // The next opening starts afresh.
    wheel->show(nullptr);
    EXPECT_EQ(wheel->getState(), RouletteUI::WheelState_Starting);
    // The same wheel object is shown again, so the -270 degrees left by slot 6 must be cleared. A
    // null callback is accepted here.
    EXPECT_EQ(rotation("rotate1"), 0.f);
    ASSERT_TRUE(stepUntil([this] { return wheel->getState() == RouletteUI::WheelState_FullSpeed; }, 5.f));
}

TEST_F(RouletteScreenTest, TheWheelIsTintedByGrade) {
    wheel->show(nullptr);
    auto* yuan = wheel->getCcbVarByName<engine::Sprite>("yuan");
    ASSERT_NE(yuan->getGLProgramState(), nullptr);
    EXPECT_EQ(yuan->getColor().r, 255);
    state()->upgrade();
    // The tint is worked out from the grade in this call, so it has to follow the upgrade.
    wheel->updateHsb();
    EXPECT_EQ(yuan->getColor().r, 120);
    EXPECT_EQ(yuan->getColor().g, 200);
}

TEST_F(RouletteScreenTest, CountdownShowsTheDayFromThirtySixHoursAndTheTimeBelow) {
    auto* timer = dynamic_cast<RouletteTickTime*>(QCoreLayer::Layer("ac_roulette_timer"));
    ASSERT_NE(timer, nullptr);
    int finished = 0;
    timer->setFinishCallBack([&finished] { ++finished; });
    // Exactly 36 hours, 129600 seconds, still counts as the day display; the limit is inclusive.
    timer->showRemaining(36 * 3600);
    EXPECT_TRUE(timer->getCcbVarByName<engine::Node>("day")->isVisible());
    EXPECT_FALSE(timer->getCcbVarByName<engine::Node>("time")->isVisible());
    // 129547 seconds, just under the limit. Hours are not split into days, so they read 35, and
    // the seconds are padded to "07".
    timer->showRemaining(35 * 3600 + 59 * 60 + 7);
    EXPECT_FALSE(timer->getCcbVarByName<engine::Node>("day")->isVisible());
    EXPECT_EQ(timer->getCcbVarByName<engine::Label>("lb_h")->getString(), "35");
    EXPECT_EQ(timer->getCcbVarByName<engine::Label>("lb_m")->getString(), "59");
    EXPECT_EQ(timer->getCcbVarByName<engine::Label>("lb_s")->getString(), "07");
    EXPECT_EQ(finished, 0);
    director()->getRunningScene()->addChild(timer);  // closed wheel: no time left
    // Entering the running scene makes the timer look up the remaining time itself; it finds 0 and
    // reports the finish.
    EXPECT_EQ(finished, 1);
    timer->showRemaining(0);
    // A second zero still updates the labels but does not call the callback again.
    EXPECT_EQ(finished, 1) << "once";
    EXPECT_EQ(timer->getCcbVarByName<engine::Label>("lb_h")->getString(), "00");
}

}  // namespace
