/*
 * Moves a node along a parabola worked out in advance from its end points, gravity and peak
 * height. initThrow derives the flight time and speeds; update then computes the position directly
 * from the elapsed fraction, so no error builds up between frames.
 */
#include "extesions/ActionGravityThrow.h"

#include <cmath>
#include <new>

#include "engine/2d/MotionStreak.h"
#include "engine/base/Log.h"

ActionGravityThrow* ActionGravityThrow::create(const engine::Vec2& start, const engine::Vec2& end,
                                               float gravity, float height) {
    auto* action = new (std::nothrow) ActionGravityThrow();
    return action ? engine::finishCreate(action, action->initThrow(start, end, gravity, height)) : nullptr;
}

bool ActionGravityThrow::initThrow(const engine::Vec2& start, const engine::Vec2& end, float gravity,
                                   float height) {
    _start = start;
    _end = end;
    _gravity = std::fabs(gravity);
    _height = std::fabs(height);
    const float g = _gravity, h = _height;
    float rise, fall;
    // The peak lies h above the higher point. From y 0 to y 25 with h 20 and g 10, rise is sqrt(2
    // * 45 / 10) = 3 and fall is sqrt(2 * 20 / 10) = 2, so the launch speed is 30.
    if (start.y <= end.y) {
        rise = std::sqrt(2.f * (end.y + h - start.y) / g);
        fall = std::sqrt(2.f * h / g);
    } else {
        rise = std::sqrt(2.f * h / g);
        fall = std::sqrt(2.f * (start.y - end.y + h) / g);
    }
    _totalTime = rise + fall;
    // Also catches zero height between equal levels, where the time is 0 and the horizontal speed
    // would divide by it.
    if (!std::isfinite(_totalTime) || _totalTime <= 0.f) {
        // Without gravity there is no parabola: the node lands at once.
        engine::log("gravity throw: gravity %g gives no flight; lands at once", gravity);
        _totalTime = 0.f;
        _upwardSpeed = 0.f;
        _horizontalSpeed = 0.f;
        return initWithDuration(0.f);
    }
    _upwardSpeed = rise * g;
    _horizontalSpeed = (end.x - start.x) / _totalTime;
    return initWithDuration(_totalTime);
}

ActionGravityThrow* ActionGravityThrow::clone() const {
    ActionGravityThrow* copy = create(_start, _end, _gravity, _height);
    if (copy) copy->_streak = _streak;
    return copy;
}

ActionGravityThrow* ActionGravityThrow::reverse() const {
    return create(_end, _start, _gravity, _height);
}

void ActionGravityThrow::update(float t) {
    if (!_target) return;
    engine::Vec2 position = _end;
    // A flight without duration skips the formula and stays at _end.
    if (_totalTime > 0.f) {
        const float s = _totalTime * t;
        position = engine::Vec2(_start.x + _horizontalSpeed * s,
                                _start.y + _upwardSpeed * s - _gravity * s * s / 2.f);
    }
    _target->setPosition(position);
    engine::MotionStreak* streak = _streak.get();
    if (!streak) return;
    const engine::Node* parent = _target->getParent();
    // The streak may have a different parent, so the position goes through world space.
    const engine::Vec2 world = parent ? parent->convertToWorldSpace(position) : position;
    const engine::Node* streakParent = streak->getParent();
    streak->setPosition(streakParent ? streakParent->convertToNodeSpace(world) : world);
}
