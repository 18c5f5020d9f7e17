// Actions from spline action files: the ease table, the four builders, and
// files that are missing, damaged or name no known ease.
#include <gtest/gtest.h>

#include <cmath>

#include "EffectsTestSupport.h"
#include "engine/actions/ActionEase.h"
#include "extesions/JQCardinalSplineActionUtils.h"

using json11::Json;

namespace {

class JsonActionsTest : public effectstest::EffectsTest {
protected:
    // Returns the name it was given, so the call can stand where a path is expected. Writing the
    // same name again replaces the earlier file.
    std::string splineFile(const std::string& name, const Json::object& keys) {
        writeText(name, Json(keys).dump());
        return name;
    }
    static Json::array points(std::initializer_list<std::pair<float, float>> list) {
        Json::array out;
        for (const auto& [x, y] : list) out.push_back(Json::object{{"x", x}, {"y", y}});
        return out;
    }
    // Looks through an ease wrapper when there is one and otherwise takes the action itself. A
    // null action or one that holds no spline gives an empty list, which callers notice as a wrong
    // size instead of a crash.
    static std::vector<engine::Vec2> splinePoints(engine::ActionInterval* action) {
        auto* ease = dynamic_cast<engine::ActionEase*>(action);
        auto* spline = dynamic_cast<engine::CardinalSplineTo*>(ease ? ease->getInnerAction() : action);
        return spline ? spline->getPoints()->getControlPoints() : std::vector<engine::Vec2>();
    }
};

// Being a template, it gives each row of the table below its own plain function pointer. The cast
// also accepts classes derived from T.
template <class T>
bool isA(engine::ActionInterval* action) {
    return dynamic_cast<T*>(action) != nullptr;
}

TEST_F(JsonActionsTest, EveryNamedEaseWrapsTheActionOtherNamesBuildNothing) {
    struct Case {
        const char* name;
        bool (*check)(engine::ActionInterval*);
    };
    const Case cases[] = {
        {"EaseIn", isA<engine::EaseIn>},
        {"EaseOut", isA<engine::EaseOut>},
        {"EaseInOut", isA<engine::EaseInOut>},
        {"EaseElasticIn", isA<engine::EaseElasticIn>},
        {"EaseElasticOut", isA<engine::EaseElasticOut>},
        {"EaseElasticInOut", isA<engine::EaseElasticInOut>},
        {"EaseExponentialIn", isA<engine::EaseExponentialIn>},
        {"EaseExponentialOut", isA<engine::EaseExponentialOut>},
        {"EaseExponentialInOut", isA<engine::EaseExponentialInOut>},
        {"EaseSineIn", isA<engine::EaseSineIn>},
        {"EaseSineOut", isA<engine::EaseSineOut>},
        {"EaseSineInOut", isA<engine::EaseSineInOut>},
        {"EaseBounceIn", isA<engine::EaseBounceIn>},
        {"EaseBounceOut", isA<engine::EaseBounceOut>},
        {"EaseBounceInOut", isA<engine::EaseBounceInOut>},
        {"EaseBackIn", isA<engine::EaseBackIn>},
        {"EaseBackOut", isA<engine::EaseBackOut>},
        {"EaseBackInOut", isA<engine::EaseBackInOut>},
        {"EaseQuadraticActionIn", isA<engine::EaseQuadraticActionIn>},
        {"EaseQuadraticActionOut", isA<engine::EaseQuadraticActionOut>},
        {"EaseQuadraticActionInOut", isA<engine::EaseQuadraticActionInOut>},
        {"EaseQuarticActionIn", isA<engine::EaseQuarticActionIn>},
        {"EaseQuarticActionOut", isA<engine::EaseQuarticActionOut>},
        {"EaseQuarticActionInOut", isA<engine::EaseQuarticActionInOut>},
        {"EaseQuinticActionIn", isA<engine::EaseQuinticActionIn>},
        {"EaseQuinticActionOut", isA<engine::EaseQuinticActionOut>},
        {"EaseQuinticActionInOut", isA<engine::EaseQuinticActionInOut>},
        {"EaseCircleActionIn", isA<engine::EaseCircleActionIn>},
        {"EaseCircleActionOut", isA<engine::EaseCircleActionOut>},
        {"EaseCircleActionInOut", isA<engine::EaseCircleActionInOut>},
        {"EaseCubicActionIn", isA<engine::EaseCubicActionIn>},
        {"EaseCubicActionOut", isA<engine::EaseCubicActionOut>},
        {"EaseCubicActionInOut", isA<engine::EaseCubicActionInOut>},
    };
    for (const Case& c : cases) {
        // The inner move lasts 1 s and the wrapper must report the same, since an ease bends
        // progress within the duration and does not stretch it.
        engine::ActionInterval* eased =
            createEase(engine::MoveBy::create(1.f, engine::Vec2(10, 0)), c.name, 0.3f);
        ASSERT_NE(eased, nullptr) << c.name;
        EXPECT_TRUE(c.check(eased)) << c.name;
        EXPECT_FLOAT_EQ(eased->getDuration(), 1.f) << c.name;
    }
    // The last argument means different things by ease: the rate for EaseOut, the period for the
    // elastic kinds.
    auto* out = dynamic_cast<engine::EaseOut*>(
        createEase(engine::MoveBy::create(1.f, engine::Vec2()), "EaseOut", 2.f));
    EXPECT_FLOAT_EQ(out->getRate(), 2.f);
    auto* elastic = dynamic_cast<engine::EaseElasticOut*>(
        createEase(engine::MoveBy::create(1.f, engine::Vec2()), "EaseElasticOut", 0.3f));
    EXPECT_FLOAT_EQ(elastic->getPeriod(), 0.3f);
    // "r" changes nothing for a fixed curve.
    engine::ActionInterval* sineA =
        createEase(engine::MoveBy::create(1.f, engine::Vec2(100, 0)), "EaseSineIn", 0.f);
    engine::ActionInterval* sineB =
        createEase(engine::MoveBy::create(1.f, engine::Vec2(100, 0)), "EaseSineIn", 9.f);
    engine::Node* a = engine::Node::create();
    engine::Node* b = engine::Node::create();
    // The actions are driven by hand without a manager or frames. The argument of update is
    // progress from 0 to 1, so both are read at the same 40 per cent of their curve.
    sineA->startWithTarget(a);
    sineB->startWithTarget(b);
    sineA->update(0.4f);
    sineB->update(0.4f);
    EXPECT_FLOAT_EQ(a->getPositionX(), b->getPositionX());

    // Names are matched whole and by case. A lower-case form, an unlisted curve, an empty name and
    // a trailing space each give null instead of falling back to the uneased action.
    for (const char* name : {"easeout", "EASEIN", "EaseLinear", "", "EaseOut "}) {
        EXPECT_EQ(createEase(engine::MoveBy::create(1.f, engine::Vec2()), name, 1.f), nullptr)
            << '"' << name << '"';
    }
}

TEST_F(JsonActionsTest, AFileBuildsAnEasedSplineMoveThroughItsPoints) {
    const std::string path =
        splineFile("flight.json",
                   {{"e", "EaseOut"}, {"r", 2}, {"at", 1.5}, {"ps", points({{0, 0}, {50, 80}, {100, 0}})}});
    engine::ActionInterval* flight = JQCardinalSplineActionUtils::create(path);
    ASSERT_NE(flight, nullptr);
    auto* ease = dynamic_cast<engine::EaseOut*>(flight);
    ASSERT_NE(ease, nullptr);
    EXPECT_FLOAT_EQ(ease->getRate(), 2.f);
    EXPECT_FLOAT_EQ(flight->getDuration(), 1.5f);
    auto* spline = dynamic_cast<engine::CardinalSplineTo*>(ease->getInnerAction());
    ASSERT_NE(spline, nullptr);
    // The file gives no tension, so the 0.5 comes from the builder.
    EXPECT_FLOAT_EQ(spline->getTension(), 0.5f);
    EXPECT_EQ(spline->getPoints()->count(), 3u);

    engine::Node* node = engine::Node::create();
    scene()->addChild(node);
    node->runAction(flight);
    // A flight of 1.5 s is 90 frames of 1/60 s; the extra frame leaves room for rounding in the
    // summed steps before the end is checked.
    stepFrames(91);
    EXPECT_NEAR(node->getPositionX(), 100.f, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 0.f, 1e-3);
}

TEST_F(JsonActionsTest, FittedAndMovedPathsKeepTheirShape) {
    struct Case {
        const char* what;
        Json::array ps;
        bool withStart;
        engine::Vec2 from, to;
        std::vector<engine::Vec2> expected;
        float rise;
    };
    // In the first case the ends lie 100 apart and must become 200 apart, turned by 90 degrees.
    // The middle point (50, 20) doubles to (100, 40), turns to (-40, 100) and moves by (10, 10) to
    // (-30, 110). In the second the ends coincide, so there is no length to scale by, and the
    // points must land on from instead of becoming NaN. The third only shifts: (50, 80) becomes
    // (350, 480), and the rise is 520 - 400 = 120.
    const Case cases[] = {
        {"fitted from (10, 10) to (10, 210): a quarter turn anticlockwise, doubled",
         points({{0, 0}, {50, 20}, {100, 0}}),
         false,
         {10, 10},
         {10, 210},
         {{10, 10}, {-30, 110}, {10, 210}},
         0.f},
        {"first and last points coincide: everything collapses onto from",
         points({{5, 5}, {40, 9}, {5, 5}}),
         false,
         {7, 8},
         {70, 80},
         {{7, 8}, {7, 8}, {7, 8}},
         0.f},
        {"moved to start at (300, 400)",
         points({{0, 0}, {50, 80}, {100, 120}}),
         true,
         {300, 400},
         {},
         {{300, 400}, {350, 480}, {400, 520}},
         120.f},
    };
    for (const Case& c : cases) {
        // Each case writes over the same file, so the builders have to read it anew; a result
        // remembered by name would return the first case's points.
        const std::string path = splineFile("fit.json", {{"e", "EaseSineOut"}, {"at", 1}, {"ps", c.ps}});
        // Starts at -1, which no case expects, so a builder that leaves the output unset is
        // caught.
        float rise = -1.f;
        engine::ActionInterval* flight =
            c.withStart ? JQCardinalSplineActionUtils::createWithStart(path, c.from, rise)
                        : JQCardinalSplineActionUtils::create(path, c.from, c.to);
        ASSERT_NE(flight, nullptr) << c.what;
        const auto got = splinePoints(flight);
        ASSERT_EQ(got.size(), c.expected.size()) << c.what;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].x, c.expected[i].x, 1e-3) << c.what << " point " << i;
            EXPECT_NEAR(got[i].y, c.expected[i].y, 1e-3) << c.what << " point " << i;
        }
        if (c.withStart) EXPECT_FLOAT_EQ(rise, c.rise) << c.what;
    }
}

TEST_F(JsonActionsTest, TheDelayedFormHidesTheNodeThenShowsItWhereItStandsAndFlies) {
    const std::string path =
        splineFile("delayed.json",
                   {{"e", "EaseIn"}, {"r", 2}, {"at", 1}, {"t", 2}, {"ps", points({{0, 0}, {100, 100}})}});
    engine::Node* node = engine::Node::create();
    node->setPosition(engine::Vec2(-50, -50));
    scene()->addChild(node);
    node->runAction(JQCardinalSplineActionUtils::createWithDelay(path));
    // The delay of 2 s is 120 frames. After 60 the node is hidden and has not yet been moved to
    // the path's first point.
    stepFrames(60);
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->getPosition(), engine::Vec2(-50, -50));
    // Frame 121 is the first past the delay, so the node is shown. The flight takes 60 frames
    // more, and the checks stop at frame 181, one past its end.
    stepFrames(61);
    EXPECT_TRUE(node->isVisible());
    stepFrames(60);
    EXPECT_NEAR(node->getPositionX(), 100.f, 1e-3);

    // An unknown ease: hidden for the delay, then shown, never moved.
    const std::string unknown = splineFile(
        "unknown.json", {{"e", "Wobble"}, {"at", 1}, {"t", 0.5}, {"ps", points({{0, 0}, {9, 9}})}});
    // The plain builder gives null for an unknown ease, while the delayed one still returns an
    // action that hides and shows. Callers of the delayed form therefore get no sign that the
    // flight is lacking.
    EXPECT_EQ(JQCardinalSplineActionUtils::create(unknown), nullptr);
    engine::Node* still = engine::Node::create();
    still->setPosition(engine::Vec2(3, 4));
    scene()->addChild(still);
    still->runAction(JQCardinalSplineActionUtils::createWithDelay(unknown));
    // The delay of 0.5 s is 30 frames: 20 fall inside it, 40 beyond it.
    stepFrames(20);
    EXPECT_FALSE(still->isVisible());
    stepFrames(20);
    EXPECT_TRUE(still->isVisible());
    EXPECT_EQ(still->getPosition(), engine::Vec2(3, 4));
    // Nothing is left running, so the sequence ended with the showing and holds no empty flight.
    EXPECT_EQ(still->getNumberOfRunningActions(), 0u);
}

TEST_F(JsonActionsTest, MissingDamagedOrShortFilesBuildNothing) {
    // The text breaks off after a comma, so the parser fails; the array file parses but has no
    // keys to read.
    writeText("damaged.json", "{\"e\": \"EaseIn\", ");
    writeText("array.json", "[1, 2, 3]");
    struct Case {
        const char* what;
        std::string path;
    };
    const Case cases[] = {
        {"missing", "no_such_spline.json"},
        {"not JSON", "damaged.json"},
        {"not an object", "array.json"},
        {"one point", splineFile("one.json", {{"e", "EaseIn"}, {"at", 1}, {"ps", points({{1, 1}})}})},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JQCardinalSplineActionUtils::create(c.path), nullptr) << c.what;
        EXPECT_EQ(JQCardinalSplineActionUtils::create(c.path, engine::Vec2(), engine::Vec2(1, 1)), nullptr)
            << c.what;
        // Only the null result is checked. What rise holds after a failed build is left open, so
        // callers should test the pointer before using it.
        float rise = 5.f;
        EXPECT_EQ(JQCardinalSplineActionUtils::createWithStart(c.path, engine::Vec2(), rise), nullptr)
            << c.what;
    }
    // Damaged text reads as an empty set of keys, the same as a file with nothing in it, so the
    // reader alone does not tell the two apart.
    EXPECT_TRUE(readFromJson("damaged.json").empty());
    // Items that are not objects still add a point, at (0, 0).
    splineFile("odd.json", {{"e", "EaseIn"}, {"at", 1}, {"ps", Json::array{1, "x"}}});
    // In json11 a key looked up in a value that is not an object gives null, whose number is 0.
    // The items 1 and "x" thus count as points, and the array keeps one point an item.
    const auto items = readFromJson("odd.json").at("ps").array_items();
    engine::PointArray* odd = readPointArrayFromJson(items);
    ASSERT_EQ(odd->count(), 2u);
    EXPECT_EQ(odd->getControlPointAtIndex(1), engine::Vec2());
}

}  // namespace
