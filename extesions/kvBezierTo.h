#pragma once
// A cubic Bezier move through absolute points that turns its node, step by
// step, toward the direction of travel (blended by the progress).
#include "engine/actions/ActionInterval.h"

class kvBezierTo : public engine::BezierBy {
public:
    static kvBezierTo* create(float duration, const engine::BezierConfig& config);
    kvBezierTo* clone() const override;
    // None: the move has no meaningful reverse.
    kvBezierTo* reverse() const override;
    void startWithTarget(engine::Node* target) override;
    void update(float t) override;

protected:
    kvBezierTo() = default;

private:
    engine::BezierConfig _absolute;
};
