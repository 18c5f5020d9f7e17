#pragma once
// The geometry of a shot in the aim space (the game scene's wrapper layer,
// where a board cell lies at its screen location): the aim path that runs
// straight to a side wall, bounces, runs on and ends where the shot first
// touches a bubble; the straight collision walk; the one-bounce reachability
// test of the play statistics. Keeps no per-shot state. Created on first use.
#include <functional>
#include <vector>

#include "engine/base/Types.h"

class MBubble;
class MBubbleMng;

// The line through two points p and q (dx = q.x - p.x, 1 when the two x are
// equal; dy = q.y - p.y): coefA x + coefB y + coefC = 0 on the line.
struct ShotLine {
    float coefA = 0.f;
    float coefB = 0.f;
    float coefC = 0.f;
    float slope = 0.f;
    float intercept = 0.f;
    float length = 0.f;
};

class ShootModule {
public:
    // True when the bubble stops the shot; an empty filter stops on every bubble.
    using BubbleFilter = std::function<bool(MBubble*)>;
    using Path = std::vector<engine::Vec2>;

    static ShootModule* getInstance();
    static void resetForTest();

    // Appends the path of a shot leaving start with slope (dy/dx) to out: the
    // start, one point per bounce, and on a hit the walk position and the probe
    // point that found it. A slope of 0 gives the start alone. Always true.
    bool aim(float slope, const engine::Vec2& start, Path& out, const BubbleFilter& filter) const;
    // The walk from from to to in bubble-radius steps. On a hit from holds the
    // walk position and to the probe point; otherwise from ends at to.
    bool findCollisionBubble(engine::Vec2& from, engine::Vec2& to, const BubbleFilter& filter) const;
    bool isCollision(engine::Vec2 a, engine::Vec2 b) const;
    static ShotLine generateLine(const engine::Vec2& a, const engine::Vec2& b);
    // The bounce point on the vertical line at x.
    static engine::Vec2 getMid(const engine::Vec2& a, const engine::Vec2& b, float x);
    // The cell is free and reached directly or with one bounce off the window's
    // left or right edge.
    bool isHavePath(const engine::Vec2& from, const engine::Vec2& cell) const;

    float getLeftLimit() const { return _leftLimit; }
    float getRightLimit() const { return _rightLimit; }

private:
    ShootModule();

    float _leftLimit;
    float _rightLimit;
};
