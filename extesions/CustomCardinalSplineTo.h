#pragma once
// The engine's cardinal spline move that also turns its node to face the way it
// moves (the ghost's walk).
#include "engine/actions/ActionCatmullRom.h"

class CustomCardinalSplineTo : public engine::CardinalSplineTo {
public:
    // None (logged) for fewer than two points.
    static CustomCardinalSplineTo* create(float duration, engine::PointArray* points, float tension);
    // Places the node and turns it toward the step it made.
    void updatePosition(const engine::Vec2& newPosition) override;

protected:
    CustomCardinalSplineTo() = default;
};
