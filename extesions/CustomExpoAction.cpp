/*
 * Moves a node along a straight line under constant acceleration. The factories turn what the
 * caller knows, such as an end speed, a start speed or a duration, into a start speed, an
 * acceleration and a time, and initMove() stores them and rejects an unusable time. update() then
 * works out the distance covered so far and places the node by its share of the whole.
 */
#include "extesions/CustomExpoAction.h"

#include <cmath>

#include "engine/2d/Node.h"
#include "engine/base/Log.h"

namespace {
float distanceOf(const engine::Vec2& d) {
    return std::sqrt(d.x * d.x + d.y * d.y);
}
}  // namespace

// Solves d = vs * t + a * t * t / 2 for t; a must not be 0. With vs = 10, a = -2 and d = 16 the
// root w is 6 and the times are 2 and 8: the node passes d and later comes back, so the first pass
// counts. With one positive time, the larger is taken.
float CustomExpoAction::durationFor(float vs, float a, float d) {
    const float w = std::sqrt(std::fabs(vs * vs + 2.f * a * d));
    const float t1 = (w - vs) / a;
    const float t2 = (-vs - w) / a;
    if (t1 > 0.f && t2 > 0.f) return std::min(t1, t2);
    return std::max(t1, t2);
}

bool CustomExpoAction::initMove(const engine::Vec2& from, const engine::Vec2& to, float acceleration,
                                float startSpeed, float duration) {
    _start = from;
    _delta = to - from;
    _distance = distanceOf(_delta);
    _acceleration = acceleration;
    _startSpeed = startSpeed;
    // Written as a negated test so that NaN is refused too.
    if (!(duration > 0.f) || !std::isfinite(duration)) {
        engine::log("CustomExpoAction: no positive duration (%g) for a move of %g points", duration, _distance);
        return false;
    }
    return initWithDuration(duration);
}

CustomExpoAction* CustomExpoAction::create(const engine::Vec2& from, const engine::Vec2& to, float acceleration,
                                           float endSpeed) {
    const float d = distanceOf(to - from);
    // Works back from the end speed: 10 at the end with acceleration 2 over 16 points gives 100 -
    // 64 = 36, a start speed of 6 and a time of 2 s. A negative square means no real start speed
    // fits.
    const float square = endSpeed * endSpeed - 2.f * acceleration * d;
    if (acceleration == 0.f || square < 0.f) {
        engine::log("CustomExpoAction: acceleration %g cannot end at speed %g over %g points", acceleration,
                    endSpeed, d);
        return nullptr;
    }
    const float vs = std::sqrt(square);
    auto* a = new CustomExpoAction();
    return engine::finishCreate(a, a->initMove(from, to, acceleration, vs, durationFor(vs, acceleration, d)));
}

CustomExpoAction* CustomExpoAction::createWithGravity(const engine::Vec2& from, const engine::Vec2& to,
                                                      float acceleration, float startSpeed) {
    if (acceleration == 0.f) {
        engine::log("CustomExpoAction: an acceleration of 0 has no duration");
        return nullptr;
    }
    const float d = distanceOf(to - from);
    auto* a = new CustomExpoAction();
    return engine::finishCreate(a, a->initMove(from, to, acceleration, startSpeed,
                                               durationFor(startSpeed, acceleration, d)));
}

CustomExpoAction* CustomExpoAction::createWithStart(const engine::Vec2& from, const engine::Vec2& to, float q,
                                                    float duration) {
    const float d = distanceOf(to - from);
    // A duration of 0 or less skips the division here and is then refused by initMove().
    const float acceleration = duration > 0.f ? 2.f * (q - d) / (duration * duration) : 0.f;
    auto* a = new CustomExpoAction();
    return engine::finishCreate(a, a->initMove(from, to, acceleration, q - acceleration * duration, duration));
}

CustomExpoAction* CustomExpoAction::clone() const {
    auto* a = new CustomExpoAction();
    return engine::finishCreate(a, a->initMove(_start, _start + _delta, _acceleration, _startSpeed, _duration));
}

CustomExpoAction* CustomExpoAction::reverse() const {
    engine::log("CustomExpoAction: no reverse");
    return nullptr;
}

void CustomExpoAction::update(float t) {
    if (!_target) return;
    const float s = t * _duration;
    // With start speed 6, acceleration 2 and 16 points in 2 s, t = 0.5 is 1 s and 7 points, a
    // share of 0.4375. A move of no length counts as complete, and the cap below stops rounding
    // from carrying the node past its end.
    float f = _distance > 0.f ? (_startSpeed * s + 0.5f * _acceleration * s * s) / _distance : 1.f;
    if (f > 1.f) f = 1.f;
    _target->setPosition(_start + _delta * f);
}
