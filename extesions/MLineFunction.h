#pragma once
// The shooter's collision walk steps: move a point at most one bubble radius
// towards another. One process-wide instance.
#include "core/board/MMap.h"
#include "engine/base/Types.h"

class MLineFunction {
public:
    // Keeps width and height (truncated); the level flow passes the design size.
    static void makeInstance(float width, float height);
    // Made with a size of 0 × 0 when makeInstance has not run yet.
    static MLineFunction* getInstance();
    static void resetForTest();

    // from when the points are equal; to when it lies within one radius;
    // otherwise one radius from from towards to.
    // Inline: the shooter's walk takes a step for every half tile of its line.
    engine::Vec2 goAStep(const engine::Vec2& from, const engine::Vec2& to) const {
        if (from == to) return from;
        const float d = from.distance(to);
        const float r = MMap::GAME_BUBBLE_RADIUS;
        return r < d ? from + (to - from) * (r / d) : to;
    }
    // The same computation as goAStep.
    engine::Vec2 backAStep(const engine::Vec2& from, const engine::Vec2& to) const;

    int getWidth() const { return _width; }
    int getHeight() const { return _height; }

private:
    MLineFunction(int width, int height) : _width(width), _height(height) {}

    int _width;
    int _height;
};
