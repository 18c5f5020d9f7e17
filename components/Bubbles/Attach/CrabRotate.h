#pragma once
// Turns a crab to an angle while it circles its standing point at a radius:
// at progress p the rotation is start + (angle - start) * p and the node stands
// at the start point plus radius along (90 - rotation) degrees.
#include "engine/actions/ActionInterval.h"
#include "engine/base/Types.h"

class CrabRotate : public engine::ActionInterval {
public:
    static CrabRotate* create(float duration, float angle, float radius);
    bool initWithDuration(float duration, float angle, float radius);

    CrabRotate* clone() const override;
    // A turn back to the angle it started from is not known ahead: none.
    CrabRotate* reverse() const override { return nullptr; }
    void startWithTarget(engine::Node* target) override;
    void update(float t) override;

private:
    CrabRotate() = default;

    float _angle = 0.f;
    float _radius = 0.f;
    float _startAngle = 0.f;
    float _difference = 0.f;
    engine::Vec2 _centre;
};
