/*
 * Moves a node along a smooth curve through a list of control points. update turns progress into a
 * segment and a local position, cardinalSplineAt blends the four points around it, and
 * updatePosition places the node. CardinalSplineBy overrides that last step to add the start
 * position, and the Catmull-Rom classes fix the tension at 0. startWithTarget must run before
 * update, since it sets the segment length and the remembered position.
 */
#include "engine/actions/ActionCatmullRom.h"

#include <algorithm>
#include <cmath>

#include "engine/2d/Node.h"
#include "engine/base/Log.h"

namespace engine {

// ---- PointArray ------------------------------------------------------------------

PointArray* PointArray::create(size_t capacity) {
    auto* points = new PointArray();
    points->_points.reserve(capacity);
    points->autorelease();
    return points;
}

void PointArray::insertControlPoint(const Vec2& point, size_t index) {
    // An index past the end is cut to the list size, so the point is appended.
    _points.insert(_points.begin() + static_cast<long>(std::min(index, _points.size())), point);
}

void PointArray::replaceControlPoint(const Vec2& point, size_t index) {
    if (index < _points.size()) _points[index] = point;
}

void PointArray::removeControlPointAtIndex(size_t index) {
    if (index < _points.size()) _points.erase(_points.begin() + static_cast<long>(index));
}

Vec2 PointArray::getControlPointAtIndex(long index) const {
    if (_points.empty()) return Vec2::ZERO;
    const long last = static_cast<long>(_points.size()) - 1;
    return _points[static_cast<size_t>(std::clamp(index, 0L, last))];
}

PointArray* PointArray::reverse() const {
    PointArray* r = clone();
    r->reverseInline();
    return r;
}

void PointArray::reverseInline() {
    std::reverse(_points.begin(), _points.end());
}

PointArray* PointArray::clone() const {
    PointArray* copy = PointArray::create(_points.size());
    copy->_points = _points;
    return copy;
}

// ---- the curve ---------------------------------------------------------------------

Vec2 cardinalSplineAt(const Vec2& p0, const Vec2& p1, const Vec2& p2, const Vec2& p3, float tension,
                      float t) {
    // Hermite segment p1→p2 with tangents s·(p2 − p0) and s·(p3 − p1).
    const float s = (1.f - tension) / 2.f;
    const float t2 = t * t, t3 = t2 * t;
    const float h00 = 2.f * t3 - 3.f * t2 + 1.f;
    const float h10 = t3 - 2.f * t2 + t;
    const float h01 = -2.f * t3 + 3.f * t2;
    const float h11 = t3 - t2;
    // The four weights add up to 1, so shifting all points shifts the curve equally. At t 0 only
    // p1 counts and at t 1 only p2. With tension 0 and t 0.5 the weights are -0.0625, 0.5625,
    // 0.5625 and -0.0625.
    return p0 * (-s * h10) + p1 * (h00 - s * h11) + p2 * (h01 + s * h10) + p3 * (s * h11);
}

// ---- CardinalSplineTo ------------------------------------------------------------------

CardinalSplineTo* CardinalSplineTo::create(float duration, PointArray* points, float tension) {
    auto* a = new CardinalSplineTo();
    if (a->initWithDuration(duration, points, tension)) {
        a->autorelease();
        return a;
    }
    delete a;
    return nullptr;
}

CardinalSplineTo::~CardinalSplineTo() {
    safeRelease(_points);
}

bool CardinalSplineTo::initWithDuration(float duration, PointArray* points, float tension) {
    if (!points || points->count() < 2) {
        log("CardinalSplineTo: needs at least two control points (%zu given)", points ? points->count() : 0);
        return false;
    }
    if (!ActionInterval::initWithDuration(duration)) return false;
    // The list is shared with the caller, not copied; clone and reverse make their own list.
    // Retaining comes after the last check that can fail.
    points->retain();
    _points = points;
    _tension = tension;
    return true;
}

CardinalSplineTo* CardinalSplineTo::clone() const {
    return CardinalSplineTo::create(_duration, _points->clone(), _tension);
}

CardinalSplineTo* CardinalSplineTo::reverse() const {
    return CardinalSplineTo::create(_duration, _points->reverse(), _tension);
}

void CardinalSplineTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // At least two points were required at creation, which keeps the divisor above 0. Three points
    // give two segments of 0.5 each.
    _deltaT = 1.f / static_cast<float>(_points->count() - 1);
    _previousPosition = target->getPosition();
    // Reset so that a second run does not inherit shifts collected in the first.
    _accumulatedDiff = Vec2::ZERO;
}

Vec2 CardinalSplineTo::splinePointAt(float time) const {
    long p;
    float lt;
    if (time >= 1.f) {
        p = static_cast<long>(_points->count()) - 1;
        lt = 1.f;
    } else {
        // With three points _deltaT is 0.5, so time 0.75 gives p 1 and lt 0.5, halfway between
        // points 1 and 2. At time 1 or more, p is the last index and the clamped lookup yields
        // exactly the last point. The same clamping supplies the missing neighbours p - 1 and p +
        // 2 at the ends.
        p = static_cast<long>(std::floor(time / _deltaT));
        lt = (time - _deltaT * static_cast<float>(p)) / _deltaT;
    }
    return cardinalSplineAt(_points->getControlPointAtIndex(p - 1), _points->getControlPointAtIndex(p),
                            _points->getControlPointAtIndex(p + 1), _points->getControlPointAtIndex(p + 2),
                            _tension, lt);
}

void CardinalSplineTo::update(float time) {
    if (!_target) return;
    Vec2 next = splinePointAt(time);
    const Vec2 current = _target->getPosition();
    // Any gap between where the node is and where this action last put it was caused by something
    // else. If it was left at (10,0) and is now at (13,0), (3,0) is added to this and all later
    // curve points.
    if (current != _previousPosition) _accumulatedDiff += current - _previousPosition;
    next += _accumulatedDiff;
    updatePosition(next);
}

void CardinalSplineTo::updatePosition(const Vec2& newPosition) {
    _target->setPosition(newPosition);
    _previousPosition = newPosition;
}

// ---- CardinalSplineBy ------------------------------------------------------------------------

CardinalSplineBy* CardinalSplineBy::create(float duration, PointArray* points, float tension) {
    auto* a = new CardinalSplineBy();
    if (a->initWithDuration(duration, points, tension)) {
        a->autorelease();
        return a;
    }
    delete a;
    return nullptr;
}

CardinalSplineBy* CardinalSplineBy::clone() const {
    return CardinalSplineBy::create(_duration, _points->clone(), _tension);
}

CardinalSplineBy* CardinalSplineBy::reverse() const {
    // The same path walked back, relative to where it ends.
    PointArray* r = _points->reverse();
    // Copied before the loop, because the first pass turns point 0 into zero. Points (0,0),
    // (10,0), (10,5) become (0,0), (0,-5), (-10,-5), a path that starts where the forward one
    // ended.
    const Vec2 end = r->getControlPointAtIndex(0);
    for (size_t i = 0; i < r->count(); ++i) {
        r->replaceControlPoint(r->getControlPointAtIndex(static_cast<long>(i)) - end, i);
    }
    return CardinalSplineBy::create(_duration, r, _tension);
}

void CardinalSplineBy::startWithTarget(Node* target) {
    CardinalSplineTo::startWithTarget(target);
    _startPosition = target->getPosition();
}

void CardinalSplineBy::updatePosition(const Vec2& newPosition) {
    const Vec2 p = newPosition + _startPosition;
    _target->setPosition(p);
    // Must include the start position, as update compares it with the node's real position;
    // otherwise the start offset would be taken for an outside move.
    _previousPosition = p;
}

// ---- Catmull-Rom ----------------------------------------------------------------------------------

CatmullRomTo* CatmullRomTo::create(float duration, PointArray* points) {
    auto* a = new CatmullRomTo();
    if (a->initWithDuration(duration, points, 0.f)) {
        a->autorelease();
        return a;
    }
    delete a;
    return nullptr;
}

CatmullRomTo* CatmullRomTo::clone() const {
    return CatmullRomTo::create(_duration, _points->clone());
}

// The declared type is the base class, but the object made is a CatmullRomTo.
CardinalSplineTo* CatmullRomTo::reverse() const {
    return CatmullRomTo::create(_duration, _points->reverse());
}

CatmullRomBy* CatmullRomBy::create(float duration, PointArray* points) {
    auto* a = new CatmullRomBy();
    if (a->initWithDuration(duration, points, 0.f)) {
        a->autorelease();
        return a;
    }
    delete a;
    return nullptr;
}

CatmullRomBy* CatmullRomBy::clone() const {
    return CatmullRomBy::create(_duration, _points->clone());
}

CardinalSplineBy* CatmullRomBy::reverse() const {
    CardinalSplineBy* r = CardinalSplineBy::reverse();
    // Only the rebased point list of the intermediate action is used; the new action retains that
    // list, so it outlives the intermediate.
    return r ? CatmullRomBy::create(_duration, r->getPoints()) : nullptr;
}

}  // namespace engine
