#include "extesions/GravityAction.h"

#include <cmath>
#include <cstdlib>
#include <new>

#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"

namespace {
constexpr float kShadowReach = 500.f;
}

GravityAction* GravityAction::create(const engine::Vec2& start, float initialSpeed, float floorY, float,
                                     float gravity, float, engine::Sprite* shadow) {
    auto* action = new (std::nothrow) GravityAction();
    if (!action) return nullptr;
    action->_start = start;
    action->_initialSpeed = initialSpeed;
    action->_floorY = floorY;
    action->_gravity = gravity;
    action->_shadow = shadow;
    return engine::finishCreate(action, action->initDrop());
}

GravityAction* GravityAction::createGhost(const engine::Vec2& start, float floorY, float horizontalSpeed,
                                          float horizontalAccel, float initialSpeed, float gravity, float,
                                          engine::Sprite* shadow) {
    auto* action = new (std::nothrow) GravityAction();
    if (!action) return nullptr;
    action->_start = start;
    action->_floorY = floorY;
    action->_horizontalSpeed = horizontalSpeed;
    action->_horizontalAccel = horizontalAccel;
    action->_initialSpeed = initialSpeed;
    action->_gravity = gravity;
    action->_shadow = shadow;
    action->_direction = float(double(std::rand()) / 2147483648.0 * 2.0 - 1.0);
    return engine::finishCreate(action, action->initDrop());
}

GravityAction* GravityAction::createPop(const engine::Vec2& start, float floorY, float, float initialSpeed,
                                        float gravity) {
    return create(start, initialSpeed, floorY, 0.f, gravity, 0.f, nullptr);
}

bool GravityAction::initDrop() {
    const float g = _gravity, u = _initialSpeed;
    const float drop = std::fabs(_floorY - _start.y);
    const float root = std::sqrt(std::fabs(u * u + 2.f * g * drop));
    const float r1 = (root - u) / g;
    const float r2 = (-u - root) / g;
    float duration = (r1 > 0.f && r2 > 0.f) ? std::min(r1, r2) : std::max(r1, r2);
    // No gravity (or a floor it never reaches): the node lands at once rather
    // than flying for an infinite or negative time.
    if (!std::isfinite(duration) || duration < 0.f) {
        engine::log("gravity drop: gravity %g and speed %g never reach the floor %g; ends at once", g, u,
                    _floorY);
        duration = 0.f;
    }
    return initWithDuration(duration);
}

GravityAction* GravityAction::clone() const {
    auto* copy = new (std::nothrow) GravityAction();
    if (!copy) return nullptr;
    copy->_start = _start;
    copy->_horizontalAccel = _horizontalAccel;
    copy->_gravity = _gravity;
    copy->_initialSpeed = _initialSpeed;
    copy->_horizontalSpeed = _horizontalSpeed;
    copy->_floorY = _floorY;
    copy->_shadow = _shadow;
    copy->_direction = _direction;
    return engine::finishCreate(copy, copy->initWithDuration(_duration));
}

void GravityAction::update(float t) {
    const float s = t * _duration;
    const float x = _start.x + _direction * (_horizontalAccel * s * s / 2.f + _horizontalSpeed * s);
    const float y = _start.y - (_gravity * s * s / 2.f + _initialSpeed * s);
    if (_target) _target->setPosition(engine::Vec2(x, y));
    engine::Sprite* shadow = _shadow.get();
    if (!shadow) return;
    if (t == 1.f) {
        shadow->removeFromParent();
        _shadow.reset();
    } else if (y - _floorY <= kShadowReach) {
        shadow->setScale(1.f - (y - _floorY) / kShadowReach);
    }
}
