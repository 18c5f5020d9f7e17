/*
 * Turns a node to face its own motion by comparing its position at each update with the one stored
 * at the previous update; startWithTarget stores the first, so the first step has a starting
 * point.
 */
#include "extesions/ActionKeepDirection.h"

#include "engine/2d/Node.h"
#include "extesions/ActionHeading.h"

ActionKeepDirection* ActionKeepDirection::create(float duration) {
    auto* a = new ActionKeepDirection();
    return engine::finishCreate(a, a->initWithDuration(duration));
}

ActionKeepDirection* ActionKeepDirection::clone() const {
    return create(_duration);
}

ActionKeepDirection* ActionKeepDirection::reverse() const {
    return create(_duration);
}

void ActionKeepDirection::startWithTarget(engine::Node* target) {
    engine::ActionInterval::startWithTarget(target);
    _lastPosition = target->getPosition();
}

void ActionKeepDirection::update(float) {
    if (!_target) return;
    const engine::Vec2 p = _target->getPosition();
    engine::Vec2 d = p - _lastPosition;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    // Guards against dividing by zero; an unmoved node keeps d at (0, 0), which becomes heading 0.
    if (length > 0.f) d = engine::Vec2(d.x / length, d.y / length);
    _target->setRotation(static_cast<float>(actionHeading(d.x, d.y)));
    _lastPosition = p;
}
