/*
 * Flies a node along a quadratic Bezier curve, driven by a helper node that sits beside it under
 * the same parent. create fixes the start, control and end points, and update moves the flier and
 * its trails to one shared point per frame. The flier and trails are held weakly, so the flight
 * runs on if one of them is gone.
 */
#include "components/SkillsModule/BezierLaunch.h"

#include <cmath>

#include "CoreFunc.h"
#include "particles/KWTParticleSystemQuad.h"

// The target must be in the coordinates of the flier's parent, which the trails share too.
BezierLaunch* BezierLaunch::create(engine::Node* flier, const engine::Vec2& target, float duration) {
    if (!flier || !flier->getParent()) return nullptr;
    auto* launch = new BezierLaunch();
    if (!launch->init()) {
        delete launch;
        return nullptr;
    }
    launch->autorelease();
    launch->_flier = flier;
    launch->_from = flier->getPosition();
    launch->_to = target;
    launch->_control = controlPoint(launch->_from, target);
    // A negative duration becomes 0, and update then jumps to the end at once instead of dividing
    // by it.
    launch->_duration = duration > 0.f ? duration : 0.f;
    flier->getParent()->addChild(launch);
    for (const char* file : {"bf_penguin_01.json", "bf_penguin_02.json", "bf_penguin_03.json"}) {
        if (auto* trail = CoreFunc::createKWTParticle(file)) {
            trail->setPosition(launch->_from);
            flier->getParent()->addChild(trail);
            launch->_trails.emplace_back(trail);
        }
    }
    launch->scheduleUpdate();
    return launch;
}

// From (0, 0) to (100, 0) the midpoint is (50, 0) and the sideways push (0, 50), giving (50, 50);
// the curve itself peaks at (50, 25).
engine::Vec2 BezierLaunch::controlPoint(const engine::Vec2& from, const engine::Vec2& to) {
    const engine::Vec2 mid = (from + to) * 0.5f;
    const engine::Vec2 d = to - from;
    return mid + engine::Vec2(-d.y, d.x) * 0.5f;
}

engine::Vec2 BezierLaunch::pointAt(const engine::Vec2& from, const engine::Vec2& control, const engine::Vec2& to,
                                   float t) {
    const float u = 1.f - t;
    return from * (u * u) + control * (2.f * u * t) + to * (t * t);
}

void BezierLaunch::update(float dt) {
    _elapsed += dt;
    const float t = _duration > 0.f ? std::min(_elapsed / _duration, 1.f) : 1.f;
    const engine::Vec2 at = pointAt(_from, _control, _to, t);
    if (engine::Node* flier = _flier.get()) {
        const engine::Vec2 travel = at - flier->getPosition();
        // Without movement there is no direction, so the last rotation stays. The minus sign turns
        // the counter-clockwise angle of atan2 into the node's clockwise rotation: straight up
        // gives -90.
        if (travel.lengthSquared() > 0.f)
            flier->setRotation(-std::atan2(travel.y, travel.x) * 180.f / static_cast<float>(M_PI));
        flier->setPosition(at);
    }
    for (const auto& held : _trails)
        if (engine::Node* trail = held.get()) trail->setPosition(at);
    if (t < 1.f) return;
    unscheduleUpdate();
    for (const auto& held : _trails)
        if (engine::Node* trail = held.get()) trail->removeFromParent();
    // Comes last, since the parent may hold the final reference to this node.
    removeFromParent();
}
