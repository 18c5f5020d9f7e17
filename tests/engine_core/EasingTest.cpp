/*
 * Checks the easing functions, which turn a progress t between 0 and 1 into an eased fraction,
 * against shared rules and against values worked out beforehand. One table of curves, handed out
 * by allCurves, feeds the two rule tests, while the known values sit in a table of their own
 * because each needs its own t. Functions that take more than t are wrapped in lambdas that fix
 * the rest, so every entry can be called as float to float. The last test covers elastic periods
 * that are zero or negative.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/actions/Easing.h"

namespace {

using engine::easing::bezier;
namespace e = engine::easing;

// The name does more than label a failure: the midpoint test picks its curves by it.
struct Curve {
    const char* name;
    std::function<float(float)> f;
};

// Built on the first call and shared by reference afterwards. A curve added here comes under the
// endpoint test at once, and under the midpoint test too if its name contains "InOut".
const std::vector<Curve>& allCurves() {
    static const std::vector<Curve> curves = {
        {"linear", e::linear},
        {"rateIn2", [](float t) { return e::rateIn(t, 2.f); }},
        {"rateOut2", [](float t) { return e::rateOut(t, 2.f); }},
        {"rateInOut3", [](float t) { return e::rateInOut(t, 3.f); }},
        {"sineIn", e::sineIn},
        {"sineOut", e::sineOut},
        {"sineInOut", e::sineInOut},
        {"exponentialIn", e::exponentialIn},
        {"exponentialOut", e::exponentialOut},
        {"exponentialInOut", e::exponentialInOut},
        {"circleIn", e::circleIn},
        {"circleOut", e::circleOut},
        {"circleInOut", e::circleInOut},
        {"quadraticIn", e::quadraticIn},
        {"quadraticOut", e::quadraticOut},
        {"quadraticInOut", e::quadraticInOut},
        {"cubicIn", e::cubicIn},
        {"cubicOut", e::cubicOut},
        {"cubicInOut", e::cubicInOut},
        {"quarticIn", e::quarticIn},
        {"quarticOut", e::quarticOut},
        {"quarticInOut", e::quarticInOut},
        {"quinticIn", e::quinticIn},
        {"quinticOut", e::quinticOut},
        {"quinticInOut", e::quinticInOut},
        {"backIn", e::backIn},
        {"backOut", e::backOut},
        {"backInOut", e::backInOut},
        {"bounceIn", e::bounceIn},
        {"bounceOut", e::bounceOut},
        {"bounceInOut", e::bounceInOut},
        {"elasticIn", [](float t) { return e::elasticIn(t, 0.3f); }},
        {"elasticOut", [](float t) { return e::elasticOut(t, 0.3f); }},
        {"elasticInOut", [](float t) { return e::elasticInOut(t, 0.3f); }},
    };
    return curves;
}

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (const Curve& c : allCurves()) {
        // An absolute tolerance is needed because the sine and elastic curves may leave a tiny
        // rounding remainder where the exact result is 0.
        EXPECT_NEAR(c.f(0.f), 0.f, 1e-5f) << c.name;
        EXPECT_NEAR(c.f(1.f), 1.f, 1e-5f) << c.name;
    }
}

TEST(Easing, InOutCurvesPassThroughTheMiddle) {
    for (const Curve& c : allCurves()) {
        const std::string name = c.name;
        // The search is case-sensitive and matches anywhere in the name, so "rateInOut3" is
        // checked while "sineIn" and "sineOut" are passed over.
        if (name.find("InOut") == std::string::npos) continue;
        EXPECT_NEAR(c.f(0.5f), 0.5f, 1e-5f) << name;
    }
}

struct Point {
    const char* name;
    std::function<float(float)> f;
    float t;
    float expected;
};

TEST(Easing, KnownValues) {
    // Examples: rateInOut with rate 2 at .25 doubles t to .5, squares it to .25 and halves that to
    // .125; at .75 it mirrors this to 1 - .125 = .875. The last bezier at .25 sums 3 * .5625 * .25
    // * .5 = .2109375, 3 * .75 * .0625 * .5 = .0703125 and .015625, which gives .296875.
    const Point points[] = {
        {"rateIn 2 at .5", [](float t) { return e::rateIn(t, 2.f); }, 0.5f, 0.25f},
        {"rateOut 2 at .25", [](float t) { return e::rateOut(t, 2.f); }, 0.25f, 0.5f},
        {"rateInOut 2 at .25", [](float t) { return e::rateInOut(t, 2.f); }, 0.25f, 0.125f},
        {"rateInOut 2 at .75", [](float t) { return e::rateInOut(t, 2.f); }, 0.75f, 0.875f},
        {"sineIn", e::sineIn, 0.5f, 0.2928932f},
        {"sineOut", e::sineOut, 0.5f, 0.7071068f},
        {"sineInOut", e::sineInOut, 0.25f, 0.1464466f},
        {"exponentialIn", e::exponentialIn, 0.5f, 0.03125f},
        {"exponentialOut", e::exponentialOut, 0.5f, 0.96875f},
        {"exponentialInOut .25", e::exponentialInOut, 0.25f, 0.015625f},
        {"exponentialInOut .75", e::exponentialInOut, 0.75f, 0.984375f},
        {"circleIn", e::circleIn, 0.5f, 0.1339746f},
        {"circleOut", e::circleOut, 0.5f, 0.8660254f},
        {"circleInOut", e::circleInOut, 0.25f, 0.0669873f},
        {"quadraticIn", e::quadraticIn, 0.5f, 0.25f},
        {"quadraticOut", e::quadraticOut, 0.5f, 0.75f},
        {"quadraticInOut", e::quadraticInOut, 0.25f, 0.125f},
        {"cubicIn", e::cubicIn, 0.5f, 0.125f},
        {"cubicOut", e::cubicOut, 0.5f, 0.875f},
        {"cubicInOut", e::cubicInOut, 0.25f, 0.0625f},
        {"quarticIn", e::quarticIn, 0.5f, 0.0625f},
        {"quarticOut", e::quarticOut, 0.5f, 0.9375f},
        {"quarticInOut", e::quarticInOut, 0.75f, 0.96875f},
        {"quinticIn", e::quinticIn, 0.5f, 0.03125f},
        {"quinticOut", e::quinticOut, 0.5f, 0.96875f},
        {"quinticInOut", e::quinticInOut, 0.25f, 0.015625f},
        {"backIn dips below 0", e::backIn, 0.5f, -0.0876975f},
        {"backOut overshoots 1", e::backOut, 0.5f, 1.0876975f},
        {"backInOut", e::backInOut, 0.25f, -0.0996818f},
        {"bounceOut first arc", e::bounceOut, 0.2f, 0.3025f},
        {"bounceOut second arc", e::bounceOut, 0.5f, 0.765625f},
        {"bounceIn", e::bounceIn, 0.5f, 0.234375f},
        {"bounceInOut", e::bounceInOut, 0.25f, 0.1171875f},
        {"elasticIn", [](float t) { return e::elasticIn(t, 0.3f); }, 0.5f, -0.015625f},
        {"elasticOut", [](float t) { return e::elasticOut(t, 0.3f); }, 0.5f, 1.015625f},
        {"elasticInOut", [](float t) { return e::elasticInOut(t, 0.3f); }, 0.25f, -0.0078125f},
        {"bezier 0,0,1,1 at .5", [](float t) { return bezier(t, 0.f, 0.f, 1.f, 1.f); }, 0.5f, 0.5f},
        {"bezier 0,.5,.5,1 at .25", [](float t) { return bezier(t, 0.f, 0.5f, 0.5f, 1.f); }, 0.25f,
         0.296875f},
    };
    for (const Point& p : points) EXPECT_NEAR(p.f(p.t), p.expected, 1e-5f) << p.name;
}

TEST(Easing, ElasticWithoutPeriodFallsBackToTheUsualOne) {
    // A period of 0 must give what .3 gives, 1.015625 at this t according to the table above.
    EXPECT_FLOAT_EQ(e::elasticOut(0.5f, 0.f), e::elasticOut(0.5f, 0.3f));
    // A negative period counts as not given, just as zero does.
    EXPECT_FLOAT_EQ(e::elasticIn(0.5f, -1.f), e::elasticIn(0.5f, 0.3f));
}

}  // namespace
