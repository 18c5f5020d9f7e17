/*
 * Turns progress into a point on a circle and, if asked, a node's heading. The arc configuration
 * does the geometry from angles that are interpolated unwrapped, and the action applies the
 * sampled point and tangent to its nodes on every update.
 */
#include "extesions/MoveAlongCircularArc.h"

#include <cmath>

#include "engine/2d/Node.h"
#include "engine/base/Log.h"
#include "extesions/ActionHeading.h"

namespace {
constexpr float kPi = 3.14159265358979f;

float wrap360(float angle) {
    // std::fmod keeps the sign of its first argument, so -90 stays -90 and needs the added turn to
    // become 270; 450 becomes 90 directly.
    angle = std::fmod(angle, 360.f);
    return angle < 0.f ? angle + 360.f : angle;
}
}  // namespace

CircularArcConfig::CircularArcConfig(float start, float end, float r, const engine::Vec2& c)
    : startAngle(start), endAngle(end), radius(r), centre(c), clockwise(start < end) {}

CircularArcConfig::CircularArcConfig(const engine::Vec2& point, const engine::Vec2& c, float sweep) : centre(c) {
    const engine::Vec2 d = point - c;
    startAngle = wrap360(static_cast<float>(actionHeading(d.x, d.y)));
    // The end is deliberately not wrapped: from 350 a sweep of 20 ends at 370, so interpolation
    // passes through straight up instead of running back to 10.
    endAngle = sweep > 0.f ? startAngle + std::fabs(sweep) : startAngle - std::fabs(sweep);
    radius = std::sqrt(d.x * d.x + d.y * d.y);
    clockwise = endAngle > startAngle;
}

float CircularArcConfig::getLength() const {
    return radius * 2.f * kPi * std::fabs(endAngle - startAngle) / 360.f;
}

engine::Vec2 CircularArcConfig::sample(float t, engine::Vec2* tangent) const {
    // Progress beyond 0 to 1, as some eases give, simply continues around the circle. The four
    // quarter headings are exact, because sine and cosine of a rounded pi leave small remainders.
    // Sine gives x and cosine y since 0 is up.
    const float angle = wrap360(startAngle + (endAngle - startAngle) * t);
    engine::Vec2 u;
    if (angle == 0.f)
        u = engine::Vec2(0.f, 1.f);
    else if (angle == 90.f)
        u = engine::Vec2(1.f, 0.f);
    else if (angle == 180.f)
        u = engine::Vec2(0.f, -1.f);
    else if (angle == 270.f)
        u = engine::Vec2(-1.f, 0.f);
    else
        u = engine::Vec2(std::sin(angle * kPi / 180.f), std::cos(angle * kPi / 180.f));
    // A quarter turn of the radius direction: at heading 90 it is (1, 0), and clockwise travel
    // gives (0, -1), straight down.
    if (tangent) *tangent = clockwise ? engine::Vec2(u.y, -u.x) : engine::Vec2(-u.y, u.x);
    return centre + u * radius;
}

MoveAlongCircularArc* MoveAlongCircularArc::create(float duration, bool turn, const CircularArcConfig& config) {
    auto* a = new MoveAlongCircularArc();
    a->_turn = turn;
    a->_config = config;
    return engine::finishCreate(a, a->initWithDuration(duration));
}

MoveAlongCircularArc* MoveAlongCircularArc::clone() const {
    return create(_duration, _turn, _config);
}

MoveAlongCircularArc* MoveAlongCircularArc::reverse() const {
    engine::log("MoveAlongCircularArc: no reverse");
    return nullptr;
}

void MoveAlongCircularArc::update(float t) {
    if (!_target) return;
    engine::Vec2 tangent;
    const engine::Vec2 point = _config.sample(t, &tangent);
    // Without a rotation target the mover itself turns; once a set target has expired, nothing
    // turns, but the move goes on.
    if (_turn && !_rotationTarget.expired()) {
        engine::Node* turning = _rotationTarget.get() ? _rotationTarget.get() : _target;
        turning->setRotation(static_cast<float>(actionHeading(tangent.x, tangent.y)));
    }
    _target->setPosition(point);
}
