#pragma once
// A self-running fireworks node: while it is in the scene it launches, about
// every half second with probability 0.7, a rocket from the bottom edge of the
// window to a random point on screen (two particle trails and a streak on a
// slightly bent Bezier curve) that bursts where it ends, except while the home
// screen is the current scene. Its rockets and bursts are its children.
#include "engine/actions/ActionInterval.h"
#include "extesions/CardinalSplineTrail.h"

// low + rand() mod (high - low): low to high - 1; high must exceed low.
int randomInt(int low, int high);

class CptFireWorks : public CardinalSplineTrail {
public:
    // The node set up and autoreleased; the caller adds it. The record is not read.
    static CptFireWorks* show(CardinalSplineInfo& info);
    // Plays "firework01.mp3" and starts the per-frame update.
    virtual bool init(CardinalSplineInfo& info);
    void update(float dt) override;
    void onEnter() override;

    // One rocket from start to target, bent by r (the first control point turns
    // by -0.2 rad for r up to 50, +0.2 above; the second the other way by 0.1).
    // Answers the flight's length in seconds.
    float launch(const engine::Vec2& start, const engine::Vec2& target, int r);
    // The curve of a rocket, and its duration (600 points of curve take 0.5 s).
    static engine::BezierConfig rocketCurve(const engine::Vec2& start, const engine::Vec2& target, int r);
    static float flightTime(const engine::Vec2& start, const engine::BezierConfig& curve);
    float getLaunchTimer() const { return _launchTimer; }
    int getLaunchCount() const { return _launches; }

protected:
    CptFireWorks() = default;
    using CardinalSplineTrail::init;

private:
    void burstAtTarget(const engine::Vec2& target);

    float _launchTimer = 0.f;
    int _launches = 0;
};
