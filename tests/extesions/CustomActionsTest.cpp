// The custom moves under stepped time: the decelerating camera move, arcs and
// their tangents, headings, the turning spline and Bezier moves, the spiral.
#include <cmath>

#include "ExtensionsFixture.h"
#include "engine/actions/ActionInterval.h"
#include "extesions/ActionHeading.h"
#include "extesions/ActionKeepDirection.h"
#include "extesions/CustomCardinalSplineTo.h"
#include "extesions/CustomExpoAction.h"
#include "extesions/MoveAlongCircularArc.h"
#include "extesions/SpiralAction.h"
#include "extesions/kvBezierTo.h"

namespace {

using engine::Vec2;
using extesions_test::ExtensionsTest;

class CustomActionsTest : public ExtensionsTest {
protected:
    // The node has to be in the running scene, or its actions would not advance with the stepped
    // frames.
    engine::Node* node(const Vec2& at = Vec2()) {
        engine::Node* n = engine::Node::create();
        n->setPosition(at);
        scene->addChild(n);
        return n;
    }
};

void expectNear(const Vec2& actual, const Vec2& expected, float tolerance, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
}

TEST(ActionHeadingTest, HeadingsClockwiseFromStraightUp) {
    struct Case {
        double dx, dy, heading;
    };
    const Case cases[] = {
        {0, 0, 0},    {0, 5, 0},     {0, -5, 180},   {3, 0, 90},     {-3, 0, -90},
        {1, 1, 45},   {-1, 1, -45},  {-1, -1, -135}, {1, -1, 135},   {1, std::sqrt(3.0), 30},
    };
    for (const Case& c : cases) EXPECT_NEAR(actionHeading(c.dx, c.dy), c.heading, 1e-3) << c.dx << "," << c.dy;
}

TEST_F(CustomActionsTest, TheCameraMoveSlowsDownAndStopsAtItsEnd) {
    // The start speed follows from the path: v0^2 = 0^2 + 2 * 300 * 600 = 360000, so v0 = 600.
    // Losing 300 per second, it stops after 2 seconds. After one second it has covered 600 - 150 =
    // 450 points, which is the position checked half way.
    CustomExpoAction* move = CustomExpoAction::create(Vec2(0, 0), Vec2(0, 600), -300.f, 0.f);
    ASSERT_NE(move, nullptr);
    EXPECT_FLOAT_EQ(move->getVstart(), 600.f);
    EXPECT_FLOAT_EQ(move->getDuration(), 2.f);
    engine::Node* n = node();
    n->runAction(move);
    stepFrames(60);
    expectNear(n->getPosition(), Vec2(0, 450), 0.5f, "after one second");
    stepFrames(60);
    expectNear(n->getPosition(), Vec2(0, 600), 1e-3f, "at the end");

    CustomExpoAction* fixed = CustomExpoAction::createWithStart(Vec2(0, 0), Vec2(300, 0), 100.f, 2.f);
    ASSERT_NE(fixed, nullptr);
    EXPECT_FLOAT_EQ(fixed->getAcceleration(), 2.f * (100.f - 300.f) / 4.f);
    EXPECT_FLOAT_EQ(fixed->getVstart(), 100.f - fixed->getAcceleration() * 2.f);
    engine::Node* m = node();
    m->runAction(fixed);
    stepFrames(120);
    expectNear(m->getPosition(), Vec2(300, 0), 1e-2f, "createWithStart ends at its end");

    CustomExpoAction* thrown = CustomExpoAction::createWithGravity(Vec2(0, 0), Vec2(0, 100), 200.f, 0.f);
    ASSERT_NE(thrown, nullptr);
    EXPECT_FLOAT_EQ(thrown->getDuration(), 1.f) << "100 = 1/2 * 200 * T^2";

    EXPECT_EQ(CustomExpoAction::create(Vec2(), Vec2(0, 100), 0.f, 10.f), nullptr) << "no acceleration";
    // Speeding up by 300 over 100 points to end at 10 would need v0^2 = 100 - 60000, which is
    // negative, so no start speed exists. Callers have to expect null from these factories.
    EXPECT_EQ(CustomExpoAction::create(Vec2(), Vec2(0, 100), 300.f, 10.f), nullptr) << "end speed out of reach";
    EXPECT_EQ(CustomExpoAction::createWithStart(Vec2(), Vec2(0, 100), 10.f, 0.f), nullptr) << "no duration";
}

TEST_F(CustomActionsTest, ArcsSampleTheirPointsAndTangents) {
    // The arguments are the start point, the centre and the sweep in degrees. Angles are headings
    // seen from the centre, so a start right above it is 0, and a positive sweep runs clockwise.
    const CircularArcConfig quarter(Vec2(0, 10), Vec2(0, 0), 90.f);
    EXPECT_FLOAT_EQ(quarter.startAngle, 0.f);
    EXPECT_FLOAT_EQ(quarter.endAngle, 90.f);
    EXPECT_FLOAT_EQ(quarter.radius, 10.f);
    EXPECT_TRUE(quarter.clockwise);
    Vec2 tangent;
    // At 45 degrees the point is (10 sin 45, 10 cos 45) and the unit tangent is (cos 45, -sin 45),
    // pointing right and down. The length is 10 * pi / 2.
    expectNear(quarter.sample(0.5f, &tangent), Vec2(7.071f, 7.071f), 1e-3f, "midpoint");
    expectNear(tangent, Vec2(0.707f, -0.707f), 1e-3f, "tangent");
    EXPECT_NEAR(quarter.getLength(), 15.708f, 1e-3f);
    // The comparison has no tolerance. A float cosine of 90 degrees is a tiny leftover and not 0,
    // so right angles have to come out exact.
    EXPECT_EQ(quarter.sample(1.f), Vec2(10, 0)) << "exact at 90 degrees";

    // The end angle is the start angle plus the sweep and is not wrapped, so it may be negative.
    // Only the start angle is shown to be brought into the 0 to 360 range.
    const CircularArcConfig back(Vec2(0, 10), Vec2(0, 0), -90.f);
    EXPECT_FLOAT_EQ(back.endAngle, -90.f);
    EXPECT_FALSE(back.clockwise);
    EXPECT_EQ(back.sample(1.f), Vec2(-10, 0));
    const CircularArcConfig fromPoint(Vec2(-10, 0), Vec2(0, 0), 10.f);
    EXPECT_FLOAT_EQ(fromPoint.startAngle, 270.f) << "a heading of -90 is brought into [0, 360)";

    // The move turns a separate node along the tangent when asked to.
    engine::Node* mover = node();
    engine::Node* face = node();
    MoveAlongCircularArc* move = MoveAlongCircularArc::create(1.f, true, quarter);
    // With a target set, the turning goes to that node and the mover's own rotation stays 0. The
    // tangent at 45 degrees has the heading 45 + 90 = 135.
    move->setRotationTarget(face);
    mover->runAction(move);
    stepFrames(30);
    expectNear(mover->getPosition(), Vec2(7.071f, 7.071f), 0.2f, "half way");
    EXPECT_NEAR(face->getRotation(), 135.f, 1.f) << "the tangent of a clockwise quarter at 45 degrees";
    EXPECT_FLOAT_EQ(mover->getRotation(), 0.f);
    stepFrames(30);
    EXPECT_EQ(mover->getPosition(), Vec2(10, 0));
}

TEST_F(CustomActionsTest, NodesTurnToTheirDirectionOfTravel) {
    engine::Node* n = node(Vec2(100, 100));
    n->runAction(engine::MoveBy::create(1.f, Vec2(300, 0)));
    // The heading comes from how far the node moved between steps, so this action needs another
    // one beside it that does the moving.
    n->runAction(ActionKeepDirection::create(1.f));
    stepFrames(10);
    EXPECT_FLOAT_EQ(n->getRotation(), 90.f) << "moving right";
    engine::Node* still = node(Vec2(10, 10));
    // The rotation of 33 is there to be overwritten: a node that does not move gets the heading of
    // a zero step, which is 0, and does not keep its old rotation.
    still->setRotation(33.f);
    still->runAction(ActionKeepDirection::create(1.f));
    stepFrames(2);
    EXPECT_FLOAT_EQ(still->getRotation(), 0.f) << "standing still";

    // The spline walks through its points facing each step; straight down is 180.
    engine::PointArray* points = engine::PointArray::create(3);
    points->addControlPoint(Vec2(0, 300));
    points->addControlPoint(Vec2(0, 200));
    points->addControlPoint(Vec2(0, 100));
    engine::Node* walker = node(Vec2(0, 300));
    walker->runAction(CustomCardinalSplineTo::create(1.f, points, 0.f));
    // A third of the way is enough to read the rotation while the node still moves. The next 40
    // frames complete the one second, and the node must then rest on the last point.
    stepFrames(20);
    EXPECT_FLOAT_EQ(walker->getRotation(), 180.f);
    stepFrames(40);
    expectNear(walker->getPosition(), Vec2(0, 100), 1e-3f, "the spline's last point");

    // The Bezier move ends on its absolute end and blends the rotation to its heading.
    engine::BezierConfig config;
    config.endPosition = Vec2(200, 0);
    // Each control point lies on an end of the curve, which makes the path a straight line to the
    // right. The heading to blend to is therefore 90 all along.
    config.controlPoint_1 = Vec2(0, 0);
    config.controlPoint_2 = Vec2(200, 0);
    config.type = 7;  // any kind: the running move is cubic
    engine::Node* flyer = node(Vec2(0, 0));
    flyer->runAction(kvBezierTo::create(1.f, config));
    stepFrames(60);
    expectNear(flyer->getPosition(), Vec2(200, 0), 1e-3f, "the Bezier end");
    EXPECT_NEAR(flyer->getRotation(), 90.f, 1e-3f) << "at t = 1 the rotation is the heading";
    // The move cannot be reversed, so anything that builds a reversed action out of it has to
    // handle null.
    EXPECT_EQ(kvBezierTo::create(1.f, config)->reverse(), nullptr);
}

TEST_F(CustomActionsTest, TheSpiralFliesItsPhasesAndLandsOnItsEnd) {
    // Launched to the right, the end straight above: the curl turns it round.
    for (unsigned seed : {1u, 2u}) {
        // The side of the curl is a random pick. Seeding before create makes each run repeatable,
        // and two seeds give two flights to check.
        srand(seed);
        const Vec2 start(320, 400), end(320, 900);
        // The last argument is the launch angle, counted from the right towards up: 0 flies right
        // and 90 flies up. It is not a heading, where 0 is up.
        SpiralAction* spiral = SpiralAction::create(start, end, 0.f);
        ASSERT_NE(spiral, nullptr);
        float sum = 0.f;
        for (int phase = 0; phase < 4; ++phase) sum += spiral->getPhaseTime(phase);
        EXPECT_NEAR(spiral->getDuration(), sum, 1e-4f);
        EXPECT_NEAR(spiral->getPhaseTime(0), 0.1f, 1e-5f) << "50 points at 500 per second";
        expectNear(spiral->getLaunchEnd(), Vec2(370, 400), 1e-3f, "the launch goes 50 points its way");
        // Facing right, the left side is up, so the centre lies at 400 + 100 or 400 - 100. The
        // test asks the action for its side and does not assume what a seed gives.
        const float sideY = spiral->isLeftSide() ? 500.f : 300.f;
        expectNear(spiral->getBigCenterPoint(), Vec2(370, sideY), 1e-3f, "the big centre lies 100 to the side");
        EXPECT_TRUE(spiral->hasBigArc()) << "the middle of the playfield leaves room";
        EXPECT_TRUE(spiral->checkLaunch() && spiral->checkBigCircle() && spiral->checkSmallCircle())
            << "every margin fits in the middle";
        EXPECT_GT(spiral->getPhaseTime(1), 0.f);
        // An arc of 120 degrees with radius 100 is about 209.4 points long, which takes about
        // 0.419 seconds at 500 points per second.
        EXPECT_LE(spiral->getPhaseTime(1), 100.f * (120.f * 3.14159265f / 180.f) / 500.f + 1e-5f)
            << "the big arc turns at most 120 degrees";
        engine::Node* n = node(start);
        n->runAction(spiral);
        stepFrames(6);
        expectNear(n->getPosition(), Vec2(370, 400), 1e-2f, "the launch ends after 0.1 s");
        // Six frames have already run, so stepping the whole duration again goes past the end. The
        // node must rest on the end point and not overshoot.
        stepFrames(static_cast<int>(std::ceil(sum * 60.f)));
        expectNear(n->getPosition(), end, 1e-2f, "the flight ends on its end");
    }
    // Launched at the end from below, the tangent leaves at once: a launch and a line.
    srand(1);
    SpiralAction* straight = SpiralAction::create(Vec2(320, 200), Vec2(320, 900), 90.f);
    // With no arcs the flight is the plain distance of 700 points at 500 per second, 1.4 seconds.
    EXPECT_NEAR(straight->getDuration(), 700.f / 500.f, 1e-3f);
    // Close to the right edge the big circle does not fit.
    srand(1);
    // The launch goes from x = 560 to 610, 30 points from an edge at 640. A tight launch does not
    // make create fail: the action is still built, without the big arc, and the check methods
    // report which margins were missed.
    SpiralAction* nearEdge = SpiralAction::create(Vec2(560, 600), Vec2(320, 900), 0.f);
    ASSERT_NE(nearEdge, nullptr);
    EXPECT_FALSE(nearEdge->hasBigArc()) << "30 points from the edge";
    EXPECT_FALSE(nearEdge->checkLaunch()) << "the launch ends 30 points from the edge";
    EXPECT_FALSE(nearEdge->checkBigCircle()) << "the big centre was pulled in to 50 points";
}

}  // namespace
