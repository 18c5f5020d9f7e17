#pragma once
// The simulated finger of the aiming and bank-shot lessons: its x sweeps one
// point a tick between two bounds, turning exactly at them, at a fixed y.
#include "engine/base/Types.h"

class GuideSweep {
public:
    GuideSweep(float left, int right, float y) : _x(left), _y(y), _left(left), _right(right) {}

    // One tick: the finger moves one point, turning at the bounds.
    void tick() {
        if (_x == static_cast<float>(_right)) _direction = -1;
        if (_x == _left) {
            _direction = 1;
            _x += 1.f;
        } else {
            _x += static_cast<float>(_direction);
        }
    }
    engine::Vec2 point() const { return engine::Vec2(_x, _y); }
    float x() const { return _x; }
    int right() const { return _right; }
    int direction() const { return _direction; }

    // The point distance along the first leg of path from its start s; false
    // (out untouched) when the path has no leg or the leg has no length.
    template <class Path>
    static bool alongFirstLeg(const engine::Vec2& s, const Path& path, float distance, engine::Vec2& out) {
        if (path.size() < 2) return false;
        const engine::Vec2 leg = path[1] - s;
        const float length = leg.length();
        if (!(length > 0.f)) return false;
        out = s + leg * (distance / length);
        return true;
    }

private:
    float _x;
    float _y;
    int _direction = 1;
    float _left;
    int _right;
};
