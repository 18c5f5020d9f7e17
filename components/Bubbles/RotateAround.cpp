/*
 * Places the target by turning its start position about the centre, by a share of the full angle
 * that grows with t. Working from _start on each update keeps rounding errors from adding up.
 */
#include "components/Bubbles/RotateAround.h"

#include <new>

#include "engine/2d/Node.h"

namespace {
constexpr float kRadiansPerDegree = 3.14159265f / 180.f;
}

RotateAround* RotateAround::create(float duration, const engine::Vec2& centre, engine::Node* node,
                                   float degrees) {
    auto* action = new (std::nothrow) RotateAround();
    if (!action) return nullptr;
    action->_centre = centre;
    action->_degrees = degrees;
    if (node) action->_start = node->getPosition();
    return engine::finishCreate(action, action->initWithDuration(duration));
}

RotateAround* RotateAround::clone() const {
    RotateAround* copy = create(_duration, _centre, nullptr, _degrees);
    // The null node gave create() no position to read, so the start is copied by hand.
    if (copy) copy->_start = _start;
    return copy;
}

RotateAround* RotateAround::reverse() const {
    return create(_duration, _centre, nullptr, -_degrees);
}

void RotateAround::startWithTarget(engine::Node* target) {
    engine::ActionInterval::startWithTarget(target);
    if (target) _start = target->getPosition();
}

void RotateAround::update(float t) {
    // The minus sign makes positive degrees clockwise: 90 at t = 0.5 turns by -45 degrees, about
    // -0.785 radians.
    if (_target) _target->setPosition(_start.rotateByAngle(_centre, -_degrees * kRadiansPerDegree * t));
}
