/*
 * Swings a node about a pivot: startWithTarget() fixes the start and the full angle, and update()
 * turns that start by the elapsed share.
 */
#include "extesions/CircleTo.h"

#include <cmath>
#include <new>

#include "engine/2d/Node.h"

CircleTo* CircleTo::create(const engine::Vec2& point, const engine::Vec2& pivot, float duration) {
    auto* action = new (std::nothrow) CircleTo();
    if (!action) return nullptr;
    action->_point = point;
    action->_pivot = pivot;
    return engine::finishCreate(action, action->initWithDuration(duration));
}

CircleTo* CircleTo::clone() const {
    return create(_point, _pivot, _duration);
}

void CircleTo::startWithTarget(engine::Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target ? target->getPosition() : engine::Vec2();
    // The angle is signed and at most half a turn: (1, 0) to (0, 1) gives atan2(1, 0), a quarter
    // turn counter-clockwise.
    _totalAngle = std::atan2(_start.cross(_point), _start.dot(_point));
}

void CircleTo::update(float t) {
    if (_target) _target->setPosition(_start.rotateByAngle(_pivot, t * _totalAngle));
}
