#pragma once
// Moves along splines through control points: the cardinal spline (with a
// tension) and its Catmull-Rom case, in absolute (To) or start-relative (By)
// points. Like the other moves, position changes made by others add up.
#include <vector>

#include "engine/actions/ActionInterval.h"

namespace engine {

// Control points of a spline; reading past either end gives the end point.
class PointArray : public Ref {
public:
    static PointArray* create(size_t capacity = 0);
    void addControlPoint(const Vec2& point) { _points.push_back(point); }
    void insertControlPoint(const Vec2& point, size_t index);
    void replaceControlPoint(const Vec2& point, size_t index);
    void removeControlPointAtIndex(size_t index);
    // Index clamped to the list; the zero point when the list is empty.
    Vec2 getControlPointAtIndex(long index) const;
    size_t count() const { return _points.size(); }
    const std::vector<Vec2>& getControlPoints() const { return _points; }
    void setControlPoints(const std::vector<Vec2>& points) { _points = points; }
    PointArray* reverse() const;
    void reverseInline();
    PointArray* clone() const;

protected:
    PointArray() = default;
    std::vector<Vec2> _points;
};

// The point at t in [0, 1] between p1 and p2, p0 and p3 giving the tangents.
// tension 0 is Catmull-Rom; 1 gives straight segments.
Vec2 cardinalSplineAt(const Vec2& p0, const Vec2& p1, const Vec2& p2, const Vec2& p3, float tension, float t);

class CardinalSplineTo : public ActionInterval {
public:
    // Needs at least two points (logged, none otherwise).
    static CardinalSplineTo* create(float duration, PointArray* points, float tension);
    ~CardinalSplineTo() override;

    CardinalSplineTo* clone() const override;
    CardinalSplineTo* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float time) override;
    // Places the target at a point of the curve (offsets added) and remembers it.
    virtual void updatePosition(const Vec2& newPosition);
    PointArray* getPoints() const { return _points; }
    float getTension() const { return _tension; }

protected:
    CardinalSplineTo() = default;
    bool initWithDuration(float duration, PointArray* points, float tension);
    // The curve point at progress t, before offsets.
    Vec2 splinePointAt(float time) const;

    PointArray* _points = nullptr;
    // Progress per segment: 1 / (points − 1).
    float _deltaT = 0.f;
    float _tension = 0.f;
    Vec2 _previousPosition;
    Vec2 _accumulatedDiff;
};

class CardinalSplineBy : public CardinalSplineTo {
public:
    // Points relative to the node's position when it starts.
    static CardinalSplineBy* create(float duration, PointArray* points, float tension);
    CardinalSplineBy* clone() const override;
    CardinalSplineBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void updatePosition(const Vec2& newPosition) override;

protected:
    CardinalSplineBy() = default;
    Vec2 _startPosition;
};

class CatmullRomTo : public CardinalSplineTo {
public:
    static CatmullRomTo* create(float duration, PointArray* points);
    CatmullRomTo* clone() const override;
    CardinalSplineTo* reverse() const override;

protected:
    CatmullRomTo() = default;
};

class CatmullRomBy : public CardinalSplineBy {
public:
    static CatmullRomBy* create(float duration, PointArray* points);
    CatmullRomBy* clone() const override;
    CardinalSplineBy* reverse() const override;

protected:
    CatmullRomBy() = default;
};

}  // namespace engine
