#pragma once
// Flights along a cardinal spline described by a spline action file: a JSON
// object with the flight time "at", the ease name "e" and its parameter "r",
// the hidden delay "t" and the control points "ps" ([{"x", "y"}, ...], in the
// node's parent's coordinates). Built as drawn, after a hidden delay, fitted
// between two points, or moved to a start. All results are autoreleased.
#include <string>

#include "common/json11/json11.h"
#include "engine/actions/ActionCatmullRom.h"
#include "engine/actions/ActionInterval.h"

// The file's top-level members; empty for a missing file, text that is not
// JSON or a document that is not an object.
json11::Json::object readFromJson(const std::string& path);
// One control point per item ("x", "y"; a missing one reads 0).
engine::PointArray* readPointArrayFromJson(const json11::Json::array& items);
// The named ease around action ("EaseIn" ... "EaseCubicActionInOut", compared
// whole and case-sensitively); none for any other name, the empty one too.
engine::ActionInterval* createEase(engine::ActionInterval* action, const std::string& name, float parameter);
// A spline move of tension 0.5 through the points, eased; none with fewer
// than two points or an unknown ease.
engine::ActionInterval* createAction(engine::PointArray* points, const std::string& easeName, float parameter,
                                     float duration);
// Hide, wait delay seconds, show, then the eased move; with no move (unknown
// ease, too few points) only hide, wait, show.
engine::ActionInterval* createActionWithDelay(engine::PointArray* points, const std::string& easeName,
                                              float parameter, float duration, float delay);
// point on the path first-last carried to the path from-to: scaled, turned
// and moved as one piece; from when first and last coincide.
engine::Vec2 converControlPoint(const engine::Vec2& first, const engine::Vec2& last, const engine::Vec2& from,
                                const engine::Vec2& to, const engine::Vec2& point);

class JQCardinalSplineActionUtils {
public:
    static engine::ActionInterval* create(const std::string& path);
    static engine::ActionInterval* createWithDelay(const std::string& path);
    // The path fitted so that it runs from from to to.
    static engine::ActionInterval* create(const std::string& path, const engine::Vec2& from,
                                          const engine::Vec2& to);
    // The path moved to begin at start; rise gets its last point's y minus its first's.
    static engine::ActionInterval* createWithStart(const std::string& path, const engine::Vec2& start,
                                                   float& rise);
};
