#pragma once
// Throws a node on a parabola from one point to another, peaking a given
// height above the higher of the two; can drag a motion streak (not owned)
// along in its own parent's space.
#include "engine/2d/MotionStreak.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/WeakRef.h"

class ActionGravityThrow : public engine::ActionInterval {
public:
    static ActionGravityThrow* create(const engine::Vec2& start, const engine::Vec2& end,
                                      float gravity = 10.f, float height = 20.f);
    void setMotionStreak(engine::MotionStreak* streak) { _streak = streak; }

    ActionGravityThrow* clone() const override;
    ActionGravityThrow* reverse() const override;
    void update(float t) override;
    float getUpwardSpeed() const { return _upwardSpeed; }
    float getHorizontalSpeed() const { return _horizontalSpeed; }

private:
    ActionGravityThrow() = default;
    bool initThrow(const engine::Vec2& start, const engine::Vec2& end, float gravity, float height);

    engine::Vec2 _start, _end;
    float _gravity = 10.f;
    float _height = 20.f;
    float _upwardSpeed = 0.f;
    float _horizontalSpeed = 0.f;
    float _totalTime = 0.f;
    engine::WeakRef<engine::MotionStreak> _streak;
};
