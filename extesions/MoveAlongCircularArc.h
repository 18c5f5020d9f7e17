#pragma once
// A move along a circular arc, optionally turning a node (the mover or another)
// along the arc's tangent. CircularArcConfig is the arc: angles are headings in
// degrees (clockwise from straight up) of the points as seen from the centre.
#include "engine/actions/ActionInterval.h"
#include "engine/2d/Node.h"
#include "engine/base/WeakRef.h"

struct CircularArcConfig {
    float startAngle = 0.f;
    float endAngle = 0.f;
    float radius = 0.f;
    engine::Vec2 centre;
    // True when the end angle is greater than the start angle.
    bool clockwise = false;

    CircularArcConfig() = default;
    CircularArcConfig(float start, float end, float radius, const engine::Vec2& centre);
    // From a point on the circle, the centre and a sweep in degrees (negative
    // sweeps counter-clockwise).
    CircularArcConfig(const engine::Vec2& point, const engine::Vec2& centre, float sweep);

    float getLength() const;
    // The point at progress t; tangent (when given) is the unit direction of travel.
    engine::Vec2 sample(float t, engine::Vec2* tangent = nullptr) const;
};

class MoveAlongCircularArc : public engine::ActionInterval {
public:
    static MoveAlongCircularArc* create(float duration, bool turn, const CircularArcConfig& config);
    // The node that turns along the tangent in place of the mover.
    void setRotationTarget(engine::Node* node) { _rotationTarget = node; }
    const CircularArcConfig& getConfig() const { return _config; }

    MoveAlongCircularArc* clone() const override;
    // None.
    MoveAlongCircularArc* reverse() const override;
    void update(float t) override;

protected:
    MoveAlongCircularArc() = default;

private:
    bool _turn = false;
    CircularArcConfig _config;
    engine::WeakRef<engine::Node> _rotationTarget;
};
