#pragma once
// The bounce of the bubbles around a landing shot: six moves out and back, in
// one action. Each leg moves as a MoveBy in a sequence would (what else moves
// the bubble meanwhile is kept), at the same times.
#include "engine/actions/ActionInterval.h"

class LandingBounce : public engine::ActionInterval {
public:
    // Out by v and back, then by 0.21 v and 0.07 v each way, shorter each time.
    static LandingBounce* create(const engine::Vec2& v);
    LandingBounce* clone() const override;
    LandingBounce* reverse() const override;
    void startWithTarget(engine::Node* target) override;
    void update(float time) override;

private:
    static constexpr int kLegs = 6;
    struct Leg {
        float duration = 0.f;
        engine::Vec2 delta;
    };

    static LandingBounce* createWithLegs(const Leg (&legs)[kLegs]);
    void startLeg(int leg);
    void moveLeg(int leg, float fraction);

    Leg _legs[kLegs];
    float _ends[kLegs] = {};
    int _finished = 0;
    int _running = -1;
    engine::Vec2 _legStart, _legPrevious;
};
