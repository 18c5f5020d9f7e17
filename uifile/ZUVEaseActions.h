#pragma once
// Easings of UI-file timelines that the engine does not have: the instant jump
// (easing type 0) and the cubic Bézier timing curve (easing type 35). Both wrap
// a segment's action and feed it a reshaped progress.
#include "engine/actions/ActionEase.h"

namespace zuvream {

// The segment jumps to its end value on its first update and holds it.
class ZUVEaseInstant : public engine::ActionEase {
public:
    // None when action is none.
    static ZUVEaseInstant* create(engine::ActionInterval* action);
    ZUVEaseInstant* clone() const override;
    ZUVEaseInstant* reverse() const override;
    void update(float time) override;

protected:
    ZUVEaseInstant() = default;
};

// Progress shaped by the timing curve from (0, 0) through (x1, y1), (x2, y2) to
// (1, 1); the four numbers are set with setBezierParamer after create.
class EaseBezierByTimeAction : public engine::ActionEase {
public:
    static EaseBezierByTimeAction* create(engine::ActionInterval* action);
    EaseBezierByTimeAction* clone() const override;
    // Carries the four numbers in reverse order.
    EaseBezierByTimeAction* reverse() const override;
    void update(float time) override;
    virtual void setBezierParamer(float x1, float y1, float x2, float y2);

    float getX1() const { return _x1; }
    float getY1() const { return _y1; }
    float getX2() const { return _x2; }
    float getY2() const { return _y2; }

protected:
    EaseBezierByTimeAction() = default;

    float _x1 = 0.f, _y1 = 0.f, _x2 = 1.f, _y2 = 1.f;
};

// The curve's Y at the point whose X is t. Falls back to t itself when the
// numbers give no finite answer (not-a-number values in a file).
float bezierByTime(float x1, float y1, float x2, float y2, float t);
// The curve parameter s with X(s) = t, by Cardano's formula in floats; control
// points whose cubic term vanishes are solved as the remaining quadratic.
float cardano(float x1, float x2, float t);
// Real cube root.
float crt(float v);
float max(float a, float b);

}  // namespace zuvream
