/*
 * Plans a curling flight once and then plays it back by time. initFlight works out the launch end,
 * the circle centres, the angles turned and the time of each phase, and passes their sum on as the
 * action's duration. update turns the progress into seconds, walks through the phases and places
 * the target from the stored plan. It carries nothing from one call to the next, so the target's
 * position depends only on the progress given. The side chosen at creation sets the sign of every
 * turn.
 */
#include "extesions/SpiralAction.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "TQSceneMng.h"
#include "components/GameUI/MNorGameScene.h"
#include "engine/2d/Node.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"

namespace {
constexpr float kSpeed = 500.f;
constexpr float kLaunch = 50.f;
constexpr float kRadPerDeg = 3.14159265358979f / 180.f;

float lengthOf(const engine::Vec2& v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}
engine::Vec2 rotated(const engine::Vec2& v, float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    return engine::Vec2(v.x * c - v.y * s, v.x * s + v.y * c);
}
// The side perpendicular of a direction in degrees: left (-sin, cos) or right (sin, -cos).
engine::Vec2 sideOf(float degrees, bool left) {
    const float a = degrees * kRadPerDeg;
    return left ? engine::Vec2(-std::sin(a), std::cos(a)) : engine::Vec2(std::sin(a), -std::cos(a));
}
// The angle at centre from a to b, 0..pi.
float angleBetween(const engine::Vec2& centre, const engine::Vec2& a, const engine::Vec2& b) {
    const engine::Vec2 u = a - centre, v = b - centre;
    const float lu = lengthOf(u), lv = lengthOf(v);
    if (lu <= 0.f || lv <= 0.f) return 0.f;
    // Rounding can push the cosine slightly past 1 or -1, where acos gives no number.
    const float c = std::max(-1.f, std::min(1.f, (u.x * v.x + u.y * v.y) / (lu * lv)));
    return std::acos(c);
}
engine::Size playfield() {
    if (MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene()) return scene->getAfterSmartScaleContentSize();
    return engine::Director::getInstance()->getVisibleSize();
}
}  // namespace

SpiralAction* SpiralAction::create(const engine::Vec2& start, const engine::Vec2& end, float angle) {
    // Drawn here and not in initFlight, so that clone can pass on its own side and repeat the same
    // curve.
    const bool left = (rand() & 1) != 0;
    auto* a = new SpiralAction();
    return engine::finishCreate(a, a->initFlight(start, end, angle, left));
}

SpiralAction* SpiralAction::clone() const {
    auto* a = new SpiralAction();
    return engine::finishCreate(a, a->initFlight(_start, _end, _angle, _left));
}

SpiralAction* SpiralAction::reverse() const {
    engine::log("SpiralAction: no reverse");
    return nullptr;
}

int SpiralAction::checkCirclePos(float radius, float distance) {
    if (radius > distance) return 0;
    return radius == distance ? 1 : 2;
}

bool SpiralAction::checkIsOutOfRange(const engine::Vec2& p, float radius) {
    const engine::Size size = playfield();
    return p.x - radius < 0.f || p.x + radius > size.width || p.y - radius < 0.f || p.y + radius > size.height;
}

engine::Vec2 SpiralAction::calculateCutOffPoint(const engine::Vec2& from, const engine::Vec2& centre, float r) const {
    const engine::Vec2 toCentre = centre - from;
    const float e = lengthOf(toCentre);
    // From inside or on the circle there is no usable tangent, and asin and the root below would
    // leave their ranges.
    if (e <= r) return from;
    // The tangent leaves the line to the centre by asin(r / e) and is sqrt(e² - r²) long. With e =
    // 100 and r = 60 that is about 36.9 degrees and 80 points. The sign picks the touching point
    // where a flight circling on the chosen side leaves straight for the given point.
    const float turn = std::asin(r / e) * (_left ? 1.f : -1.f);
    const engine::Vec2 dir = rotated(toCentre * (1.f / e), turn);
    return from + dir * std::sqrt(e * e - r * r);
}

bool SpiralAction::initFlight(const engine::Vec2& start, const engine::Vec2& end, float angle, bool left) {
    _start = start;
    _end = end;
    _angle = angle;
    _left = left;
    const float a = angle * kRadPerDeg;
    _launchEnd = start + engine::Vec2(std::cos(a), std::sin(a)) * kLaunch;
    _times[0] = kLaunch / kSpeed;

    // The big centre: room for the big circle inside the playfield, else closer in.
    const engine::Vec2 side = sideOf(angle, left);
    const engine::Vec2 candidate = _launchEnd + side * kBigRadius;
    const engine::Size size = playfield();
    bool crossed = true;
    float gap = 0.f;
    // The first edge crossed, in the order top, bottom, left, right, decides the gap, which is the
    // candidate centre's distance to that edge. In a playfield 640 high, a centre at y = 580
    // leaves 60, so the big arc is kept with its centre 60 points from the launch end. A gap of 50
    // or less drops the arc.
    if (candidate.y + kBigRadius > size.height)
        gap = size.height - candidate.y;
    else if (candidate.y - kBigRadius < 0.f)
        gap = candidate.y;
    else if (candidate.x - kBigRadius < 0.f)
        gap = candidate.x;
    else if (candidate.x + kBigRadius > size.width)
        gap = size.width - candidate.x;
    else
        crossed = false;
    bool bigArc = true;
    _bigCentre = candidate;
    if (crossed) {
        if (gap > 50.f) {
            _bigCentre = _launchEnd + side * gap;
        } else {
            _bigCentre = _launchEnd + side * 50.f;
            bigArc = false;
        }
    }

    _bigAngle = 0.f;
    _smallStart = _launchEnd;
    _smallHeading = angle;
    if (bigArc) {
        const engine::Vec2 cut = calculateCutOffPoint(end, _bigCentre, kBigRadius);
        float turn = angleBetween(_bigCentre, _launchEnd, cut);
        // angleBetween gives at most 180 degrees, so the long way round is at least 180 and ends
        // at the 120-degree cap below.
        if (_launchEnd.y > cut.y) turn = 2.f * 3.14159265358979f - turn;
        turn = std::min(turn, 120.f * kRadPerDeg);
        _bigAngle = turn;
        _smallStart = _bigCentre + rotated(_launchEnd - _bigCentre, left ? turn : -turn);
        // The heading turns with the arc: launched at 90 degrees, a 120-degree turn ends at 210 on
        // the left side and at -30 on the right.
        _smallHeading = angle + (left ? 1.f : -1.f) * turn / kRadPerDeg;
        _times[1] = kBigRadius * turn / kSpeed;
    } else {
        _times[1] = 0.f;
    }

    // The centre lies square to the heading, so the small arc continues the flight's direction
    // without a kink.
    _smallCentre = _smallStart + sideOf(_smallHeading, left) * kSmallRadius;
    _smallEnd = calculateCutOffPoint(end, _smallCentre, kSmallRadius);
    _smallAngle = angleBetween(_smallCentre, _smallStart, _smallEnd);
    _times[2] = kSmallRadius * _smallAngle / kSpeed;
    _times[3] = lengthOf(end - _smallEnd) / kSpeed;
    const float total = _times[0] + _times[1] + _times[2] + _times[3];
    return initWithDuration(total);
}

void SpiralAction::update(float t) {
    if (!_target) return;
    const float total = _times[0] + _times[1] + _times[2] + _times[3];
    // With phase times 0.1, 0.4, 0.2 and 0.3, progress 0.6 means 0.6 seconds; taking off the first
    // two leaves 0.1, halfway through the small arc.
    float s = std::max(0.f, std::min(1.f, t)) * total;
    const float turnSign = _left ? 1.f : -1.f;
    if (s <= _times[0] || total <= 0.f) {
        const float f = _times[0] > 0.f ? s / _times[0] : 1.f;
        _target->setPosition(_start + (_launchEnd - _start) * f);
        return;
    }
    s -= _times[0];
    if (s <= _times[1]) {
        const float turned = _bigAngle * (_times[1] > 0.f ? s / _times[1] : 1.f);
        _target->setPosition(_bigCentre + rotated(_launchEnd - _bigCentre, turnSign * turned));
        // The rotation is 90 minus the current heading, so flying straight up gives 0. The two
        // straight phases leave the rotation as it stands.
        _target->setRotation(90.f - _angle - turnSign * turned / kRadPerDeg);
        return;
    }
    s -= _times[1];
    if (s <= _times[2]) {
        const float turned = _smallAngle * (_times[2] > 0.f ? s / _times[2] : 1.f);
        _target->setPosition(_smallCentre + rotated(_smallStart - _smallCentre, turnSign * turned));
        _target->setRotation(90.f - _smallHeading - turnSign * turned / kRadPerDeg);
        return;
    }
    s -= _times[2];
    // An empty last line counts as finished, which avoids dividing by zero and places the target
    // on its end.
    const float f = _times[3] > 0.f ? std::min(1.f, s / _times[3]) : 1.f;
    _target->setPosition(_smallEnd + (_end - _smallEnd) * f);
}
