#pragma once
// Moves a node along an arc around a centre point, in the node's parent
// space, by an angle in degrees: positive turns clockwise on screen, as node
// rotations do. The arc starts where the node stands when the action starts.
#include "engine/actions/ActionInterval.h"
#include "engine/base/Types.h"

class RotateAround : public engine::ActionInterval {
public:
    // node is the one the action will run on; its position is read at start.
    static RotateAround* create(float duration, const engine::Vec2& centre, engine::Node* node,
                                float degrees);

    RotateAround* clone() const override;
    RotateAround* reverse() const override;
    void startWithTarget(engine::Node* target) override;
    void update(float t) override;

private:
    RotateAround() = default;

    engine::Vec2 _centre;
    engine::Vec2 _start;
    float _degrees = 0.f;
};
