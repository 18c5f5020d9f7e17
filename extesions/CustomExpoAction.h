#pragma once
// A straight move with constant acceleration: the level camera's move that
// slows down and stops exactly at its end.
#include "engine/actions/ActionInterval.h"

class CustomExpoAction : public engine::ActionInterval {
public:
    // Ends at speed endSpeed; none (logged) for an acceleration of 0 or an end
    // speed the acceleration cannot reach over the distance.
    static CustomExpoAction* create(const engine::Vec2& from, const engine::Vec2& to, float acceleration,
                                    float endSpeed);
    // Reaches the end after duration seconds, q being the mean speed over them
    // (acceleration 2(q - D)/T^2); none for a duration of 0 or less.
    static CustomExpoAction* createWithStart(const engine::Vec2& from, const engine::Vec2& to, float q,
                                             float duration);
    // Starts at startSpeed; none for an acceleration of 0 or no positive duration.
    static CustomExpoAction* createWithGravity(const engine::Vec2& from, const engine::Vec2& to,
                                               float acceleration, float startSpeed);
    float getVstart() const { return _startSpeed; }
    float getAcceleration() const { return _acceleration; }

    CustomExpoAction* clone() const override;
    CustomExpoAction* reverse() const override;
    void update(float t) override;

protected:
    CustomExpoAction() = default;

private:
    // The duration of a move from speed vs under acceleration a over distance d; 0 when none.
    static float durationFor(float vs, float a, float d);
    bool initMove(const engine::Vec2& from, const engine::Vec2& to, float acceleration, float startSpeed,
                  float duration);

    engine::Vec2 _start;
    engine::Vec2 _delta;
    float _acceleration = 0.f;
    float _distance = 0.f;
    float _startSpeed = 0.f;
};
