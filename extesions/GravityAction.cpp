/*
 * Works out how long a node needs to fall to a floor and then places it along that fall. The
 * factories pack their arguments into one Flight, and make has initDrop solve for the duration
 * before the action is handed out. update computes the position from the elapsed seconds instead
 * of adding up steps, so the frame rate does not bend the path. The shadow is held weakly and may
 * vanish in mid-flight.
 */
#include "extesions/GravityAction.h"

#include <cmath>
#include <cstdlib>
#include <new>

#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"

namespace {
constexpr float kShadowReach = 500.f;
}

GravityAction* GravityAction::make(const Flight& flight, engine::Sprite* shadow) {
    auto* action = new (std::nothrow) GravityAction();
    if (!action) return nullptr;
    action->_flight = flight;
    action->_shadow = shadow;
    return engine::finishCreate(action, action->initDrop());
}

GravityAction* GravityAction::create(const engine::Vec2& start, float initialSpeed, float floorY, float,
                                     float gravity, float, engine::Sprite* shadow) {
    return make(Flight{start, 0.f, gravity, initialSpeed, 0.f, floorY, 0.f}, shadow);
}

GravityAction* GravityAction::createGhost(const engine::Vec2& start, float floorY, float horizontalSpeed,
                                          float horizontalAccel, float initialSpeed, float gravity, float,
                                          engine::Sprite* shadow) {
    // The factor scales the drift as well as choosing its side: a draw of 2^30 gives 0 and a
    // straight fall.
    const float direction = float(double(std::rand()) / 2147483648.0 * 2.0 - 1.0);
    return make(Flight{start, horizontalAccel, gravity, initialSpeed, horizontalSpeed, floorY, direction},
                shadow);
}

GravityAction* GravityAction::createPop(const engine::Vec2& start, float floorY, float, float initialSpeed,
                                        float gravity) {
    return create(start, initialSpeed, floorY, 0.f, gravity, 0.f, nullptr);
}

bool GravityAction::initDrop() {
    const float g = _flight.gravity, u = _flight.initialSpeed;
    const float drop = std::fabs(_flight.floorY - _flight.start.y);
    // Solves g*s*s/2 + u*s = drop for s. With g 1000, u -300 and a drop of 200, root is 700 and
    // the times are 1 and -0.4, so the fall lasts 1 second. If both times are positive, as
    // negative gravity can give, the smaller is the first crossing.
    const float root = std::sqrt(std::fabs(u * u + 2.f * g * drop));
    const float r1 = (root - u) / g;
    const float r2 = (-u - root) / g;
    float duration = (r1 > 0.f && r2 > 0.f) ? std::min(r1, r2) : std::max(r1, r2);
    // No gravity (or a floor it never reaches): the node lands at once rather
    // than flying for an infinite or negative time.
    if (!std::isfinite(duration) || duration < 0.f) {
        engine::log("gravity drop: gravity %g and speed %g never reach the floor %g; ends at once", g, u,
                    _flight.floorY);
        duration = 0.f;
    }
    return initWithDuration(duration);
}

GravityAction* GravityAction::clone() const {
    // Copies the drawn direction too, so a cloned ghost drifts the same way; both share one
    // shadow.
    return make(_flight, _shadow.get());
}

void GravityAction::update(float t) {
    const float s = t * _duration;
    const Flight& f = _flight;
    const float x = f.start.x + f.direction * (f.horizontalAccel * s * s / 2.f + f.horizontalSpeed * s);
    const float y = f.start.y - (f.gravity * s * s / 2.f + f.initialSpeed * s);
    if (_target) _target->setPosition(engine::Vec2(x, y));
    engine::Sprite* shadow = _shadow.get();
    if (!shadow) return;
    if (t == 1.f) {
        shadow->removeFromParent();
        _shadow.reset();
    } else if (y - f.floorY <= kShadowReach) {
        // Scale 0 at 500 points above the floor, 0.5 at 250, and 1 on the floor.
        shadow->setScale(1.f - (y - f.floorY) / kShadowReach);
    }
}
