/*
 * Moves a node along a cubic Bezier given in absolute points, shifting them to offsets when the
 * action starts and then turning the node toward each step's movement.
 */
#include "extesions/kvBezierTo.h"

#include "engine/2d/Node.h"
#include "engine/base/Log.h"
#include "extesions/ActionHeading.h"

kvBezierTo* kvBezierTo::create(float duration, const engine::BezierConfig& config) {
    auto* a = new kvBezierTo();
    // Kept unshifted because startWithTarget() rewrites _config; clone() passes this copy on, so a
    // clone can start from another position.
    a->_absolute = config;
    return engine::finishCreate(a, a->initWithDuration(duration, config));
}

kvBezierTo* kvBezierTo::clone() const {
    return create(_duration, _absolute);
}

kvBezierTo* kvBezierTo::reverse() const {
    engine::log("kvBezierTo: no reverse");
    return nullptr;
}

void kvBezierTo::startWithTarget(engine::Node* target) {
    engine::BezierBy::startWithTarget(target);
    const engine::Vec2 start = target->getPosition();
    // With a start of (100, 50), an absolute end of (300, 50) becomes the offset (200, 0).
    _config.endPosition = _absolute.endPosition - start;
    _config.controlPoint_1 = _absolute.controlPoint_1 - start;
    _config.controlPoint_2 = _absolute.controlPoint_2 - start;
    _config.type = 2;
}

void kvBezierTo::update(float t) {
    if (!_target) return;
    const engine::Vec2 previous = _previousPosition;
    engine::BezierBy::update(t);
    const engine::Vec2 now = _target->getPosition();
    const float heading = static_cast<float>(actionHeading(now.x - previous.x, now.y - previous.y));
    const float current = _target->getRotation();
    // Rotation 10, heading 90 and t 0.5 give 50; at t 1 the heading is taken whole.
    _target->setRotation(current + (heading - current) * t);
}
