// The fireworks node: its launch clock, the bend and the speed of a rocket's
// curve, and the burst that the home screen suppresses.
#include <gtest/gtest.h>

#include <cstdlib>

#include "LevelFlowFixture.h"
#include "ccb/QCoreLayer.h"
#include "extesions/CptFireWorks.h"

namespace {

// Drives the fireworks node by hand: update() with chosen times for its launch clock, the static
// curve functions for geometry and speed, and launch() for a whole flight. The clock and curve
// tests need no level. The burst test runs the same flight over the home scene and then over an
// entered level, since the scene type decides whether the rocket ends in a burst.
class FireworksTest : public LevelFlowFixture {
protected:
    static CptFireWorks* fireworks() {
        CardinalSplineInfo info;
        CptFireWorks* node = CptFireWorks::show(info);
        // Goes on whichever scene is running, so the same helper serves the home scene and a
        // level.
        engine::Director::getInstance()->getRunningScene()->addChild(node, 5000);
        return node;
    }
    static int bursts(engine::Node* node) {
        int n = 0;
        for (engine::Node* child : node->getChildren())
            if (auto* screen = dynamic_cast<QCoreLayer*>(child);
                screen && screen->getFileName() == "ef_yanhua")
                ++n;
        return n;
    }
};

TEST_F(FireworksTest, LaunchClockDrawsOnceEveryHalfSecondAndDropsTheExcess) {
    launch();
    // A fixed seed keeps the random draws the same from run to run on one platform.
    std::srand(7);
    CptFireWorks* node = fireworks();
    node->update(0.3f);
    EXPECT_FLOAT_EQ(node->getLaunchTimer(), 0.3f);
    EXPECT_EQ(node->getLaunchCount(), 0);
    // 0.3 + 0.3 passes the half second by 0.1, and the timer goes back to 0 instead of keeping
    // that 0.1. The draw may launch nothing, so the count is only bounded from above.
    node->update(0.3f);
    EXPECT_FLOAT_EQ(node->getLaunchTimer(), 0.f) << "the excess is dropped";
    EXPECT_LE(node->getLaunchCount(), 1);
    node->update(0.6f);  // one long frame: one draw
    EXPECT_FLOAT_EQ(node->getLaunchTimer(), 0.f);
    EXPECT_LE(node->getLaunchCount(), 2);
    int launches = 0;
    // Each 0.6 s update makes one draw, so 200 updates expect about 140 launches; the wide bounds
    // hold for other random sequences too.
    for (int i = 0; i < 200; ++i) node->update(0.6f);
    launches = node->getLaunchCount();
    EXPECT_GT(launches, 100) << "about seven draws in ten launch";
    EXPECT_LT(launches, 180);
}

TEST_F(FireworksTest, CurveBendsByTheDrawAndFliesSixHundredPointsInHalfASecond) {
    const engine::Vec2 start(100.f, 0.f), target(100.f, 600.f);  // straight up
    // 50 and 51 are the two sides of the limit where the bend changes direction, so the two curves
    // must mirror each other.
    const engine::BezierConfig left = CptFireWorks::rocketCurve(start, target, 50);
    const engine::BezierConfig right = CptFireWorks::rocketCurve(start, target, 51);
    // Up is 90 degrees: -0.2 rad turns the first control point right (x grows).
    EXPECT_GT(left.controlPoint_1.x, start.x);
    EXPECT_LT(left.controlPoint_2.x, start.x);
    EXPECT_LT(right.controlPoint_1.x, start.x);
    EXPECT_GT(right.controlPoint_2.x, start.x);
    // The control points lie at a tenth and nine tenths of the 600-point distance from the start:
    // 60 and 540.
    EXPECT_NEAR(left.controlPoint_1.distance(start), 60.f, 0.01f);
    EXPECT_NEAR(left.controlPoint_2.distance(start), 540.f, 0.01f);
    EXPECT_EQ(left.endPosition, target);

    for (float length : {600.f, 1200.f}) {
        engine::BezierConfig straight;
        // Control points at the thirds of a straight line make the curve as long as the line
        // itself, so the expected time is simply length / 1200: 0.5 s for 600 points and 1 s for
        // 1200.
        straight.controlPoint_1 = engine::Vec2(length / 3.f, 0.f);
        straight.controlPoint_2 = engine::Vec2(2.f * length / 3.f, 0.f);
        straight.endPosition = engine::Vec2(length, 0.f);
        EXPECT_NEAR(CptFireWorks::flightTime(engine::Vec2(), straight), length / 1200.f, 1e-4f) << length;
    }
}

TEST_F(FireworksTest, RocketsBurstExceptOverTheHomeScreen) {
    useLevels(std::vector<DrawnLevel>(6, DrawnLevel{1, 20, {" B B R R"}}));
    launch();
    ASSERT_EQ(scenes()->getSceneType(), SceneType_Home);
    CptFireWorks* home = fireworks();
    const float flight = home->launch(engine::Vec2(100.f, 0.f), engine::Vec2(300.f, 700.f), 20);
    // The flight time comes from launch(), so the wait follows the curve's real length; the extra
    // 0.2 s gives a burst time to show up if there were one.
    step(flight + 0.2f);
    EXPECT_EQ(bursts(home), 0) << "the rocket flew, no burst over the home screen";

    ASSERT_TRUE(enterLevel(5));
    CptFireWorks* level = fireworks();
    const float flight2 = level->launch(engine::Vec2(100.f, 0.f), engine::Vec2(300.f, 700.f), 80);
    // Looks only 0.05 s after the landing, while the burst is still on the node.
    step(flight2 + 0.05f);
    EXPECT_EQ(bursts(level), 1);
}

}  // namespace
