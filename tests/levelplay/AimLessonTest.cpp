// The aiming and bank-shot lessons of the first two levels on the real
// shooter: the simulated finger's sweep, the hand on the aim line and the
// player's first touch, which ends the lesson.
#include <gtest/gtest.h>

#include <vector>

#include "common/support/CustomEvents.h"
#include "LevelFlowFixture.h"
#include "components/Guide/GuideAimlineOpt.h"
#include "components/Guide/GuideBounceOpt.h"
#include "components/Guide/GuideLevelController.h"
#include "components/Guide/GuideSweep.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/events/TouchInjector.h"
#include "engine/base/GLView.h"

namespace {

// Fixture that starts a real lesson in a window of a chosen width and finds it among the level
// scene's children by type.
class AimLessonTest : public LevelFlowFixture {
protected:
    // Frame and design size are equal, so one design point is one pixel. The view goes into the
    // shared Director, so call this before lessonOf() launches the game.
    void useWidth(float width) {
        engine::GLView* view = engine::GLView::create("Bubble");
        view->setFrameSize(width, 1136.f);
        view->setDesignResolutionSize(width, 1136.f, engine::ResolutionPolicy::FIXED_WIDTH);
        engine::Director::getInstance()->setOpenGLView(view);
    }
    // Level index 0 or 1 entered until its lesson stands.
    template <class Lesson>
    Lesson* lessonOf(int level) {
        useLevels(std::vector<DrawnLevel>(3, DrawnLevel{1, 20, {" B B R R B B R R", "R R B B R R B B"}}));
        launch();
        flow()->levelRestart(level);
        // Polls for up to 10 s and gives null when the lesson never appears, so callers must check
        // the result.
        if (!stepUntil([] { return lesson<Lesson>() != nullptr; }, 10.f)) return nullptr;
        return lesson<Lesson>();
    }
    template <class Lesson>
    static Lesson* lesson() {
        // The polling can start before the level scene exists, hence the null test.
        if (!game()) return nullptr;
        for (engine::Node* child : game()->getChildren())
            if (auto* l = dynamic_cast<Lesson*>(child)) return l;
        return nullptr;
    }
};

// The finger's x after each count of ticks, from a sweep between the bounds.
std::vector<float> sweepAt(float left, int right, const std::vector<int>& ticks) {
    // Runs a sweep of its own, apart from any lesson. The sweep only moves forward, so the tick
    // counts must ascend; each x is read after that many ticks in total.
    GuideSweep sweep(left, right, 0.f);
    std::vector<float> xs;
    int done = 0;
    for (int t : ticks) {
        for (; done < t; ++done) sweep.tick();
        xs.push_back(sweep.x());
    }
    return xs;
}

// The finger's x over a sweep, as a table of tick counts, at two window widths.
struct SweepCase {
    // Ticks and xs run in parallel: xs[i] is the position after ticks[i] ticks.
    float width;
    std::vector<int> ticks;
    std::vector<float> xs;
};

class AimLessonSweepTest : public AimLessonTest, public testing::WithParamInterface<SweepCase> {};

TEST_P(AimLessonSweepTest, FingerSweepsBetweenBoundsSetByTheWindowWidth) {
    const SweepCase& c = GetParam();
    useWidth(c.width);
    GuideAimlineOpt* aim = lessonOf<GuideAimlineOpt>(0);
    ASSERT_NE(aim, nullptr);
    ASSERT_NE(aim->getSweep(), nullptr) << "the sweep started";
    // The right bound keeps 150 points from the window's edge: 490 at width 640, 570 at 720.
    EXPECT_EQ(aim->getSweep()->right(), static_cast<int>(c.width) - 150);
    EXPECT_EQ(sweepAt(GuideAimlineOpt::kStartX, aim->getSweep()->right(), c.ticks), c.xs);
    // The real lesson's finger moves 120 points a second along the sweep.
    const float x0 = aim->getSweep()->x();
    // Half a second at 120 points a second gives the 60 expected next. This holds while the finger
    // is still on its way right, well before it turns.
    step(0.5f);
    EXPECT_NEAR(aim->getSweep()->x() - x0, 60.f, 3.f);
    // The hand stands 150 points from the shooter bubble along the shown path.
    const engine::Vec2 bubble = shooter()->getShooterUI()->getShootBubbleWorldPos();
    ASSERT_NE(aim->getHand(), nullptr);
    // The hand's direction needs a path of at least two points.
    ASSERT_GE(shooter()->getPathArray().size(), 2u);
    EXPECT_NEAR(aim->getHand()->getPosition().distance(bubble), 150.f, 1.f);
    // The next tests share the Director, so the usual width is put back.
    useWidth(640.f);
}

// One tick moves one point. At width 640 the finger needs 340 ticks from 150 to 490, is back at
// 489 on tick 341 and reaches 150 again on tick 680; at 720 the turns come at 420 and 840.
INSTANTIATE_TEST_SUITE_P(
    Widths, AimLessonSweepTest,
    testing::Values(SweepCase{640.f, {0, 1, 2, 339, 340, 341, 342, 679, 680, 681, 682},
                              {150, 151, 152, 489, 490, 489, 488, 151, 150, 151, 152}},
                    SweepCase{720.f, {0, 1, 419, 420, 421, 839, 840, 841},
                              {150, 151, 569, 570, 569, 151, 150, 151}}));

// The band runs from 200 to 250, so the finger turns on tick 50 and again on tick 100.
TEST(GuideSweepTest, BankShotBandTurnsAtItsBounds) {
    EXPECT_EQ(sweepAt(GuideBounceOpt::kStartX, GuideBounceOpt::kRightBound, {0, 50, 51, 100, 101}),
              (std::vector<float>{200, 250, 249, 200, 201}));
}

TEST_F(AimLessonTest, FirstTouchEndsTheAimingLessonWithoutFiring) {
    GuideAimlineOpt* aim = lessonOf<GuideAimlineOpt>(0);
    ASSERT_NE(aim, nullptr);
    // The lesson goes away inside the touch, so a raw pointer could not be asked afterwards; the
    // weak reference turns null instead.
    engine::WeakRef<GuideAimlineOpt> ref(aim);
    int shots = 0;
    auto* events = engine::Director::getInstance()->getEventDispatcher();
    // The listener holds a reference to the local counter and has to be removed before the test
    // returns, because the dispatcher outlives it.
    auto* onShot = events->addCustomEventListener(CustomEvents::kShoot, [&shots](engine::EventCustom*) { ++shots; });
    const int before = flow()->getTipsStep();
    EXPECT_EQ(before, 10) << "the lesson holds the opening";
    engine::TouchInjector* touches = engine::TouchInjector::getInstance();
    const engine::Vec2 finger(320.f, 600.f);
    // No frame is stepped before the checks that follow, so the removal and the resumed opening
    // must happen within this call.
    touches->touchBegan(1, finger);
    EXPECT_FALSE(ref.get()) << "removed before the touch moves or ends";
    EXPECT_FALSE(GuideLevelController::getInstence()->isLessonRunning());
    EXPECT_GE(flow()->getTipsStep(), 21) << "the finish callback resumed the opening";
    step(1.f);
    EXPECT_EQ(shots, 0) << "ending the lesson fires nothing";
    EXPECT_FALSE(shooter()->getPathArray().empty()) << "the same touch aims the shooter";
    // The same touch id as above, so this ends the touch that closed the lesson and is now aiming.
    touches->touchEnded(1, finger);
    step(2.f);
    EXPECT_EQ(shots, 1) << "the player's release shoots";
    events->removeEventListener(onShot);
}

TEST_F(AimLessonTest, FirstTouchEndsTheBankShotLessonAndLeavesTheAimToTheFinger) {
    GuideBounceOpt* bounce = lessonOf<GuideBounceOpt>(1);
    ASSERT_NE(bounce, nullptr);
    engine::WeakRef<GuideBounceOpt> ref(bounce);
    ASSERT_NE(bounce->getSweep(), nullptr);
    // From 200 the finger reaches 230 after a second, short of the turn at 250.
    step(1.f);
    EXPECT_NEAR(bounce->getSweep()->x(), 230.f, 2.f) << "30 points a second";
    engine::TouchInjector* touches = engine::TouchInjector::getInstance();
    touches->touchBegan(1, engine::Vec2(500.f, 600.f));
    EXPECT_FALSE(ref.get());
    EXPECT_GE(flow()->getTipsStep(), 21);
    touches->touchEnded(1, engine::Vec2(500.f, 600.f));
    step(0.5f);
}

}  // namespace
