/*
 * Moves a node on an arc while turning it. startWithTarget records the starting rotation and
 * position, and update computes both from those records at each step, so rounding errors do not
 * add up.
 */
#include "components/Bubbles/Attach/CrabRotate.h"

#include <cmath>
#include <new>

#include "engine/2d/Node.h"

CrabRotate* CrabRotate::create(float duration, float angle, float radius) {
    auto* action = new (std::nothrow) CrabRotate();
    return action ? engine::finishCreate(action, action->initWithDuration(duration, angle, radius)) : nullptr;
}

bool CrabRotate::initWithDuration(float duration, float angle, float radius) {
    _angle = angle;
    _radius = radius;
    return engine::ActionInterval::initWithDuration(duration);
}

CrabRotate* CrabRotate::clone() const {
    return create(_duration, _angle, _radius);
}

void CrabRotate::startWithTarget(engine::Node* target) {
    engine::ActionInterval::startWithTarget(target);
    if (!target) return;
    _startAngle = target->getRotation();
    _difference = _angle - _startAngle;
    _centre = target->getPosition();
}

void CrabRotate::update(float t) {
    if (!_target) return;
    const float rotation = _startAngle + _difference * t;
    _target->setRotation(rotation);
    // Turns the rotation into the angle for cos and sin: rotation 0 places the node at (0, radius)
    // from the centre, and 90 at (radius, 0).
    const float theta = (90.f - rotation) * 3.14159265358979f / 180.f;
    _target->setPosition(_centre + engine::Vec2(std::cos(theta), std::sin(theta)) * _radius);
}
