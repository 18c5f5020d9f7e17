#pragma once
// A curved flight: the node flies from where it stands to a target along a
// curve bent to one side, turned to face its travel, trailing three particle
// effects. Nothing in the game creates one.
#include <vector>

#include "engine/2d/Node.h"
#include "engine/base/WeakRef.h"

class BezierLaunch : public engine::Node {
public:
    // Runs on flier (which must have a parent) over duration seconds; the
    // launch removes itself when the flight ends. None without a parent.
    static BezierLaunch* create(engine::Node* flier, const engine::Vec2& target, float duration);
    // The curve's control point: the midpoint pushed sideways by half the distance.
    static engine::Vec2 controlPoint(const engine::Vec2& from, const engine::Vec2& to);
    // The point of the curve at t (0 to 1).
    static engine::Vec2 pointAt(const engine::Vec2& from, const engine::Vec2& control, const engine::Vec2& to,
                                float t);

    void update(float dt) override;
    bool isDone() const { return _elapsed >= _duration; }

private:
    engine::WeakRef<engine::Node> _flier;
    std::vector<engine::WeakRef<engine::Node>> _trails;
    engine::Vec2 _from, _control, _to;
    float _duration = 0.f;
    float _elapsed = 0.f;
};
