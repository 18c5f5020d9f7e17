// The instant jump and the Bézier timing curve of UI-file keyframes.
#include <cmath>

#include "ScreensFixture.h"
#include "engine/2d/Scene.h"
#include "engine/actions/ActionInterval.h"
#include "uifile/ZUVEaseActions.h"

namespace {

using uiscreens_test::ScreensFixture;

// Checks an ease that takes two steps: cardano finds the curve parameter s at which X(s) equals
// the time t, and bezierByTime returns Y at that s. The solver is tested alone by feeding its root
// back through curveX, then together with Y against fixed numbers. The action tests come last: one
// drives startWithTarget and update by hand, while the instant ease runs on a live scene and
// advances by frames.
class EaseActionsTest : public ScreensFixture {};

// X(s) of the timing curve, for checking the solver.
float curveX(float x1, float x2, float s) {
    // The curve runs from 0 to 1, so the term for the start point drops out and the one for the
    // end point is plain s³. With x1 = 0, x2 = 1/3 and s = 0.5 this gives 0.125 + 0.125 = 0.25.
    return 3 * (1 - s) * (1 - s) * s * x1 + 3 * (1 - s) * s * s * x2 + s * s * s;
}

TEST_F(EaseActionsTest, BezierHitsKnownPoints) {
    struct Case {
        const char* what;
        float x1, y1, x2, y2, t, expected, tolerance;
    };
    // Symmetric quarter, traced: X(s) = 0.25 at s ≈ 0.225, and Y = 3·0.775·0.0507 + 0.0114 ≈
    // 0.129.
    const Case cases[] = {
        {"ease start", 0.25f, 0.1f, 0.25f, 1.f, 0.f, 0.f, 1e-3f},
        {"ease end", 0.25f, 0.1f, 0.25f, 1.f, 1.f, 1.f, 1e-3f},
        {"symmetric middle", 0.42f, 0.f, 0.58f, 1.f, 0.5f, 0.5f, 1e-3f},
        {"symmetric quarter", 0.42f, 0.f, 0.58f, 1.f, 0.25f, 0.129f, 1e-3f},
        {"straight line", 0.f, 0.f, 1.f, 1.f, 0.5f, 0.5f, 1e-3f},
        // Cubic term gone (3·x1 − 3·x2 + 1 = 0): X(s) = s², so s = √0.5.
        {"quadratic x, middle", 0.f, 0.f, 1.f / 3.f, 1.f, 0.5f,
         0.70710677f * (3 * (1 - 0.70710677f) * 0.70710677f + 0.5f), 1e-4f},
        // x1 = 1/3, x2 = 2/3: X(s) = s, so the ease is Y(t).
        {"linear x", 1.f / 3.f, 0.f, 2.f / 3.f, 1.f, 0.3f, 0.3f * (3 * 0.7f * 0.3f + 0.09f), 1e-4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const float got = zuvream::bezierByTime(c.x1, c.y1, c.x2, c.y2, c.t);
        EXPECT_TRUE(std::isfinite(got));
        EXPECT_NEAR(got, c.expected, c.tolerance);
    }
}

TEST_F(EaseActionsTest, CardanoSolvesTheTimingCurveAcrossTheUnitSquare) {
    // Every monotone curve with control points inside the square: X(s) = t to
    // within the four-decimal cut of the roots.
    for (float x1 = 0.f; x1 <= 1.0001f; x1 += 0.1f) {
        // Ten additions of 0.1f end slightly above 1, so a bound of exactly 1 would skip the edge
        // of the square.
        for (float x2 = 0.f; x2 <= 1.0001f; x2 += 0.1f) {
            for (float t = 0.f; t <= 1.0001f; t += 0.05f) {
                const float s = zuvream::cardano(x1, x2, t);
                ASSERT_TRUE(std::isfinite(s)) << x1 << " " << x2 << " " << t;
                // X(s) rises at most three times as fast as s here, so a root cut by up to 0.0001
                // moves X by up to 0.0003, inside the tolerance.
                ASSERT_NEAR(curveX(x1, x2, s), t, 5e-4f) << x1 << " " << x2 << " " << t;
            }
        }
    }
}

TEST_F(EaseActionsTest, CardanoBranchesChooseTheDocumentedRoot) {
    struct Case {
        const char* what;
        float x1, x2, t, expected;
    };
    const Case cases[] = {
        // Three real roots 1.0527, -6.8445, -0.2081: the first two out of
        // range, so the third comes back although it is out of range too.
        {"third root whatever its value", -2.f, -2.f, 1.5f, -0.2081f},
        // Roots 14.1494, -0.0396, 0.8902: the only one in range.
        {"third root in range", -2.f, -1.5f, 0.25f, 0.8902f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(zuvream::cardano(c.x1, c.x2, c.t), c.expected, 1e-4f);
    }
}

TEST_F(EaseActionsTest, CubeRootAndMax) {
    EXPECT_FLOAT_EQ(zuvream::crt(27.f), 3.f);
    // The negative case matters because std::pow with a fractional exponent gives NaN for a
    // negative base.
    EXPECT_FLOAT_EQ(zuvream::crt(-8.f), -2.f);
    EXPECT_FLOAT_EQ(zuvream::crt(0.f), 0.f);
    EXPECT_FLOAT_EQ(zuvream::max(1.f, 2.f), 2.f);
    EXPECT_FLOAT_EQ(zuvream::max(2.f, 1.f), 2.f);
}

TEST_F(EaseActionsTest, NotANumberInTheFileFallsBackToLinear) {
    const float nan = std::nanf("");
    EXPECT_FLOAT_EQ(zuvream::bezierByTime(nan, 0.f, 0.5f, 1.f, 0.3f), 0.3f);
}

TEST_F(EaseActionsTest, BezierReverseCarriesTheNumbersBackwardsAndCloneKeepsThem) {
    auto* ease = zuvream::EaseBezierByTimeAction::create(engine::MoveBy::create(1.f, engine::Vec2(10, 0)));
    ASSERT_NE(ease, nullptr);
    ease->setBezierParamer(0.1f, 0.2f, 0.3f, 0.4f);
    auto* reversed = ease->reverse();
    ASSERT_NE(reversed, nullptr);
    // Reversing turns (x1, y1, x2, y2) into (y2, x2, y1, x1).
    EXPECT_FLOAT_EQ(reversed->getX1(), 0.4f);
    EXPECT_FLOAT_EQ(reversed->getY1(), 0.3f);
    EXPECT_FLOAT_EQ(reversed->getX2(), 0.2f);
    EXPECT_FLOAT_EQ(reversed->getY2(), 0.1f);
    // Cloned after reverse(), so this also shows that reversing left the source's numbers alone.
    auto* copy = ease->clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_FLOAT_EQ(copy->getX1(), 0.1f);
    EXPECT_FLOAT_EQ(copy->getY2(), 0.4f);
}

TEST_F(EaseActionsTest, BezierShapesTheInnerProgress) {
    engine::Node* node = engine::Node::create();
    auto* ease = zuvream::EaseBezierByTimeAction::create(engine::MoveTo::create(1.f, engine::Vec2(100, 0)));
    ease->setBezierParamer(0.42f, 0.f, 0.58f, 1.f);
    ease->startWithTarget(node);
    // The inner move receives 0.129 instead of 0.25, hence x ≈ 12.9 of 100.
    ease->update(0.25f);
    EXPECT_NEAR(node->getPosition().x, 12.9f, 0.1f);
}

TEST_F(EaseActionsTest, InstantEaseJumpsToTheEndOnTheFirstFrame) {
    engine::Scene* scene = runningScene();
    engine::Node* node = engine::Node::create();
    scene->addChild(node);
    node->runAction(zuvream::ZUVEaseInstant::create(engine::MoveTo::create(1.f, engine::Vec2(100, 0))));
    stepFrames(1);
    // A one-second move without the ease would have covered just a fraction of the way after one
    // frame.
    EXPECT_FLOAT_EQ(node->getPosition().x, 100.f);
    stepSeconds(0.5f);
    EXPECT_FLOAT_EQ(node->getPosition().x, 100.f);
    EXPECT_EQ(zuvream::ZUVEaseInstant::create(nullptr), nullptr);
}

}  // namespace
