/*
 * Plays six timed legs as one action by mapping the action's progress to the leg that holds the
 * current moment. Creation stores each leg with its running end time, and update first completes
 * the legs that have been passed, then moves the current one part of its way. Positions are built
 * on where the target is found, so the deltas add to other movement instead of overwriting it.
 */
#include "core/board/LandingBounce.h"

#include <algorithm>

#include "engine/2d/Node.h"

LandingBounce* LandingBounce::create(const engine::Vec2& v) {
    // The deltas cancel in pairs, so a full run adds no net shift. The legs end at 0.105, 0.21,
    // 0.2835, 0.357, 0.42315 and 0.4893 seconds.
    const Leg legs[kLegs] = {{0.105f, v},           {0.105f, v * -1.f},    {0.0735f, v * -0.21f},
                             {0.0735f, v * 0.21f},  {0.06615f, v * 0.07f}, {0.06615f, v * -0.07f}};
    return createWithLegs(legs);
}

LandingBounce* LandingBounce::createWithLegs(const Leg (&legs)[kLegs]) {
    auto* a = new LandingBounce();
    float total = 0.f;
    for (int i = 0; i < kLegs; ++i) {
        a->_legs[i] = legs[i];
        total += legs[i].duration;
        a->_ends[i] = total;
    }
    return engine::finishCreate(a, a->initWithDuration(total));
}

LandingBounce* LandingBounce::clone() const {
    return createWithLegs(_legs);
}

LandingBounce* LandingBounce::reverse() const {
    Leg legs[kLegs];
    for (int i = 0; i < kLegs; ++i) legs[i] = {_legs[kLegs - 1 - i].duration, _legs[kLegs - 1 - i].delta * -1.f};
    return createWithLegs(legs);
}

void LandingBounce::startWithTarget(engine::Node* target) {
    ActionInterval::startWithTarget(target);
    _finished = 0;
    _running = -1;
}

void LandingBounce::startLeg(int leg) {
    _running = leg;
    _legStart = _legPrevious = _target->getPosition();
}

void LandingBounce::moveLeg(int leg, float fraction) {
    const engine::Vec2 current = _target->getPosition();
    // Whatever moved the target since the last step shifts the leg's start too. If x was left at 4
    // and is now 7, the start moves by 3.
    _legStart += current - _legPrevious;
    const engine::Vec2 next = _legStart + _legs[leg].delta * fraction;
    _target->setPosition(next);
    _legPrevious = next;
}

void LandingBounce::update(float time) {
    if (!_target) return;
    const float now = time >= 1.f ? _duration : time * _duration;
    // The leg that holds `now`: the first whose end lies ahead.
    int current = kLegs;
    if (time < 1.f) {
        for (int i = 0; i < kLegs; ++i) {
            if (now + engine::kActionTimeSlack < _ends[i]) {
                current = i;
                break;
            }
        }
    }
    if (current < _finished) {
        _running = -1;
        _finished = current;
    }
    // A long frame can pass several legs, and each must still add its whole delta or the bubble
    // would end off its place.
    while (_finished < current) {
        if (_running != _finished) startLeg(_finished);
        moveLeg(_finished, 1.f);
        _running = -1;
        ++_finished;
    }
    if (current < kLegs) {
        if (_running != current) startLeg(current);
        const float begin = current == 0 ? 0.f : _ends[current - 1];
        const float d = _legs[current].duration;
        moveLeg(current, d > 0.f ? std::clamp((now - begin) / d, 0.f, 1.f) : 1.f);
    }
}
