#pragma once
// Turns a node about a pivot, counter-clockwise, by the signed angle between
// its start position and a given point (both as vectors from the origin).
#include "engine/actions/ActionInterval.h"

class CircleTo : public engine::ActionInterval {
public:
    static CircleTo* create(const engine::Vec2& point, const engine::Vec2& pivot, float duration);

    CircleTo* clone() const override;
    CircleTo* reverse() const override { return nullptr; }
    void startWithTarget(engine::Node* target) override;
    void update(float t) override;
    // Radians, known once the action has started.
    float getTotalAngle() const { return _totalAngle; }

private:
    CircleTo() = default;

    engine::Vec2 _start;
    engine::Vec2 _point;
    engine::Vec2 _pivot;
    float _totalAngle = 0.f;
};
