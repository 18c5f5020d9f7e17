/*
 * Turns a JSON file into an eased flight along a cardinal spline. readSplineFile gathers the
 * points, the ease and the timings, substituting defaults for what is absent, and createAction
 * does the checking: too few points or an unknown ease ends in null. The variants with positions
 * first send every point through converControlPoint, which moves, turns and scales the path as a
 * whole. Only createWithDelay uses the file's delay.
 */
#include "extesions/JQCardinalSplineActionUtils.h"

#include <cmath>
#include <functional>
#include <map>

#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace {

using engine::ActionInterval;
using json11::Json;

// Takes the parameter and ignores it, so that eases with and without one share the EaseMaker
// signature and fit in a single table.
template <class Ease>
ActionInterval* plain(ActionInterval* action, float) {
    return Ease::create(action);
}
template <class Ease>
ActionInterval* withParameter(ActionInterval* action, float parameter) {
    return Ease::create(action, parameter);
}

using EaseMaker = ActionInterval* (*)(ActionInterval*, float);

// Built once, on the first call. The keys are the exact, case-sensitive names accepted from the
// files; a new ease needs an entry here before a file can name it.
const std::map<std::string, EaseMaker>& easeTable() {
    static const std::map<std::string, EaseMaker> table = {
        {"EaseIn", withParameter<engine::EaseIn>},
        {"EaseOut", withParameter<engine::EaseOut>},
        {"EaseInOut", withParameter<engine::EaseInOut>},
        {"EaseElasticIn", withParameter<engine::EaseElasticIn>},
        {"EaseElasticOut", withParameter<engine::EaseElasticOut>},
        {"EaseElasticInOut", withParameter<engine::EaseElasticInOut>},
        {"EaseExponentialIn", plain<engine::EaseExponentialIn>},
        {"EaseExponentialOut", plain<engine::EaseExponentialOut>},
        {"EaseExponentialInOut", plain<engine::EaseExponentialInOut>},
        {"EaseSineIn", plain<engine::EaseSineIn>},
        {"EaseSineOut", plain<engine::EaseSineOut>},
        {"EaseSineInOut", plain<engine::EaseSineInOut>},
        {"EaseBounceIn", plain<engine::EaseBounceIn>},
        {"EaseBounceOut", plain<engine::EaseBounceOut>},
        {"EaseBounceInOut", plain<engine::EaseBounceInOut>},
        {"EaseBackIn", plain<engine::EaseBackIn>},
        {"EaseBackOut", plain<engine::EaseBackOut>},
        {"EaseBackInOut", plain<engine::EaseBackInOut>},
        {"EaseQuadraticActionIn", plain<engine::EaseQuadraticActionIn>},
        {"EaseQuadraticActionOut", plain<engine::EaseQuadraticActionOut>},
        {"EaseQuadraticActionInOut", plain<engine::EaseQuadraticActionInOut>},
        {"EaseQuarticActionIn", plain<engine::EaseQuarticActionIn>},
        {"EaseQuarticActionOut", plain<engine::EaseQuarticActionOut>},
        {"EaseQuarticActionInOut", plain<engine::EaseQuarticActionInOut>},
        {"EaseQuinticActionIn", plain<engine::EaseQuinticActionIn>},
        {"EaseQuinticActionOut", plain<engine::EaseQuinticActionOut>},
        {"EaseQuinticActionInOut", plain<engine::EaseQuinticActionInOut>},
        {"EaseCircleActionIn", plain<engine::EaseCircleActionIn>},
        {"EaseCircleActionOut", plain<engine::EaseCircleActionOut>},
        {"EaseCircleActionInOut", plain<engine::EaseCircleActionInOut>},
        {"EaseCubicActionIn", plain<engine::EaseCubicActionIn>},
        {"EaseCubicActionOut", plain<engine::EaseCubicActionOut>},
        {"EaseCubicActionInOut", plain<engine::EaseCubicActionInOut>},
    };
    return table;
}

// A missing key, a value that is not a number and one that is not finite all come back as 0, so no
// NaN or infinity reaches a position or a duration.
float number(const Json::object& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end()) return 0.f;
    const float value = float(found->second.number_value());
    return std::isfinite(value) ? value : 0.f;
}

// The points are a plain pointer, neither retained nor released by this struct, so it is meant for
// use within one call and not for keeping.
struct SplineFile {
    engine::PointArray* points;
    std::string ease;
    float parameter;
    float duration;
    float delay;
};

SplineFile readSplineFile(const std::string& path) {
    const Json::object object = readFromJson(path);
    const auto items = object.find("ps");
    // A named empty array lets both branches below yield a reference, so the points are not
    // copied. The reference points into object, which lives until the return.
    static const Json::array kNone;
    const Json::array& points = items == object.end() ? kNone : items->second.array_items();
    const auto ease = object.find("e");
    return SplineFile{readPointArrayFromJson(points),
                      ease == object.end() ? std::string() : ease->second.string_value(), number(object, "r"),
                      number(object, "at"), number(object, "t")};
}

// Every point of the file's path through map.
engine::ActionInterval* createMapped(
    const SplineFile& file,
    const std::function<engine::Vec2(const engine::Vec2&, const engine::Vec2&, const engine::Vec2&)>& map) {
    const auto& source = file.points->getControlPoints();
    engine::PointArray* mapped = engine::PointArray::create(source.size());
    // front() and back() are undefined on an empty list. The empty copy still goes to
    // createAction, which logs it and returns null.
    if (!source.empty()) {
        const engine::Vec2 first = source.front(), last = source.back();
        for (const engine::Vec2& point : source) mapped->addControlPoint(map(first, last, point));
    }
    return createAction(mapped, file.ease, file.parameter, file.duration);
}

}  // namespace

Json::object readFromJson(const std::string& path) {
    const std::string text = engine::FileUtils::getInstance()->getStringFromFile(path);
    std::string error;
    const Json document = Json::parse(text, error);
    // Text that does not parse and valid JSON with another top level, such as an array, are both
    // logged and read as an empty object. Callers then find no points and get no flight.
    if (!error.empty() || !document.is_object()) {
        engine::log("spline action file %s: %s", path.c_str(),
                    error.empty() ? "not a JSON object" : error.c_str());
        return Json::object();
    }
    return document.object_items();
}

engine::PointArray* readPointArrayFromJson(const Json::array& items) {
    engine::PointArray* points = engine::PointArray::create(items.size());
    // File order is path order. An item that is not an object still adds a point, at (0,0), so the
    // count equals the number of items.
    for (const Json& item : items) {
        const Json::object& object = item.object_items();
        points->addControlPoint(engine::Vec2(number(object, "x"), number(object, "y")));
    }
    return points;
}

engine::ActionInterval* createEase(engine::ActionInterval* action, const std::string& name, float parameter) {
    if (!action) return nullptr;
    const auto found = easeTable().find(name);
    // An unknown name yields null instead of the bare action, so a misspelt ease stops the flight
    // altogether.
    if (found == easeTable().end()) {
        engine::log("spline action: no ease named \"%s\"", name.c_str());
        return nullptr;
    }
    return found->second(action, parameter);
}

engine::ActionInterval* createAction(engine::PointArray* points, const std::string& easeName, float parameter,
                                     float duration) {
    if (!points || points->count() < 2) {
        engine::log("spline action: %zu control points; a flight needs two",
                    points ? points->count() : size_t(0));
        return nullptr;
    }
    return createEase(engine::CardinalSplineTo::create(duration, points, 0.5f), easeName, parameter);
}

engine::ActionInterval* createActionWithDelay(engine::PointArray* points, const std::string& easeName,
                                              float parameter, float duration, float delay) {
    engine::ActionInterval* flight = createAction(points, easeName, parameter, duration);
    // Without a flight the target still hides, waits and shows again, so a bad file does not leave
    // it hidden. The result is therefore no sign that the file was good, unlike the null from
    // createAction.
    if (!flight)
        return engine::Sequence::create(engine::Hide::create(), engine::DelayTime::create(delay),
                                        engine::Show::create());
    return engine::Sequence::create(engine::Hide::create(), engine::DelayTime::create(delay),
                                    engine::Show::create(), flight);
}

// Carries a point from the frame first-last to the frame from-to by shifting, scaling and turning
// it. For first (0,0), last (100,0), from (10,10) and to (10,210), the point (50,20) doubles to
// (100,40), turns by 90 degrees to (-40,100) and lands on (-30,110). first lands on from and last
// on to.
engine::Vec2 converControlPoint(const engine::Vec2& first, const engine::Vec2& last, const engine::Vec2& from,
                                const engine::Vec2& to, const engine::Vec2& point) {
    // A path that ends where it starts has length 0 between its ends, and dividing by it would
    // give no usable scale. Every point then becomes from, and the path shrinks to one spot.
    if (first.x == last.x && first.y == last.y) return from;
    const engine::Vec2 d1 = last - first, d2 = to - from;
    engine::Vec2 q = (point - first) * (d2.length() / d1.length());
    // Turning back by the old angle first lays the path along the x axis; the next turn then gives
    // it the new direction.
    q = q.rotateByAngle(engine::Vec2::ZERO, -std::atan2(d1.y, d1.x));
    q = q.rotateByAngle(engine::Vec2::ZERO, std::atan2(d2.y, d2.x));
    return from + q;
}

engine::ActionInterval* JQCardinalSplineActionUtils::create(const std::string& path) {
    const SplineFile file = readSplineFile(path);
    return createAction(file.points, file.ease, file.parameter, file.duration);
}

engine::ActionInterval* JQCardinalSplineActionUtils::createWithDelay(const std::string& path) {
    const SplineFile file = readSplineFile(path);
    return createActionWithDelay(file.points, file.ease, file.parameter, file.duration, file.delay);
}

engine::ActionInterval* JQCardinalSplineActionUtils::create(const std::string& path, const engine::Vec2& from,
                                                            const engine::Vec2& to) {
    // The lambda captures by reference, which holds because createMapped calls it before returning
    // and does not store it.
    return createMapped(readSplineFile(path),
                        [&](const engine::Vec2& first, const engine::Vec2& last, const engine::Vec2& point) {
                            return converControlPoint(first, last, from, to, point);
                        });
}

engine::ActionInterval* JQCardinalSplineActionUtils::createWithStart(const std::string& path,
                                                                     const engine::Vec2& start, float& rise) {
    const SplineFile file = readSplineFile(path);
    const auto& source = file.points->getControlPoints();
    // Set before the check, so the caller has a defined value even when the file gives no points.
    // It may be non-zero although the returned action is null, for instance with an unknown ease.
    rise = 0.f;
    if (!source.empty()) {
        const engine::Vec2 first = source.front(), last = source.back();
        const engine::Vec2 newFirst = converControlPoint(first, last, start, start + (last - first), first);
        const engine::Vec2 newLast = converControlPoint(first, last, start, start + (last - first), last);
        rise = newLast.y - newFirst.y;
    }
    // The target span equals the source span, so scale is 1 and the turns cancel out: the path is
    // only shifted. With first (0,0), last (30,120) and start (200,50) it ends at (230,170), and
    // rise is 120.
    return createMapped(file,
                        [&](const engine::Vec2& first, const engine::Vec2& last, const engine::Vec2& point) {
                            return converControlPoint(first, last, start, start + (last - first), point);
                        });
}
