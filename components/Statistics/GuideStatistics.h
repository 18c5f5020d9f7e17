#pragma once
// The guide statistics of one shot: how long the touch lasted, whether the
// player switched bubbles, banked off a wall or aimed where only one route
// leads. Made by the shooter layer when it is set up and replaced after every
// completed shot; shootComplete turns what it saw into the analytics
// dictionary's guide counters and the level's tallies.
#include <cstdint>

#include "engine/base/Types.h"

class GuideStatistics {
public:
    // The touch on the shooter begins and ends (the engine's stepped clock).
    void touchStart();
    void touchEnd();
    // The shot is fired with the aim's slope toward the target cell.
    void isPrecisionShoot(float slope, const engine::Vec2& target);
    // The bubble leaves the shooter along an aim path of pathPoints points.
    void shoot(size_t pathPoints);
    // The player switched bubbles while the shooter held more than one.
    void addSwitchTimes() { ++_switchTimes; }
    // The board has resolved the shot.
    void shootComplete();

    // The touch lasted 600 milliseconds or more.
    bool isDrag() const { return _touchDuration >= kDragMillis; }
    static bool isGuideLevel(int levelIndex);

    int getSwitchTimes() const { return _switchTimes; }
    bool isBounce() const { return _bounce; }
    bool isPrecise() const { return _precise; }
    bool isHit() const { return _hit; }
    bool isDropped() const { return _dropped; }

    static constexpr int64_t kDragMillis = 600;

private:
    int64_t _touchStart = 0;
    int64_t _touchDuration = 0;
    int _switchTimes = 0;
    bool _bounce = false;
    bool _hit = false;
    bool _dropped = false;
    bool _precise = false;
};
