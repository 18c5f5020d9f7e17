/*
 * Turns the node toward each step of a spline move, then lets the engine's move place it.
 */
#include "extesions/CustomCardinalSplineTo.h"

#include "engine/2d/Node.h"
#include "extesions/ActionHeading.h"

CustomCardinalSplineTo* CustomCardinalSplineTo::create(float duration, engine::PointArray* points, float tension) {
    auto* a = new CustomCardinalSplineTo();
    return engine::finishCreate(a, a->initWithDuration(duration, points, tension));
}

void CustomCardinalSplineTo::updatePosition(const engine::Vec2& newPosition) {
    const double dx = static_cast<double>(newPosition.x) - _previousPosition.x;
    const double dy = static_cast<double>(newPosition.y) - _previousPosition.y;
    // The heading must come before the base call, which moves _previousPosition on to the new
    // point; afterwards the step would be zero.
    _target->setRotation(static_cast<float>(actionHeading(dx, dy)));
    engine::CardinalSplineTo::updatePosition(newPosition);
}
