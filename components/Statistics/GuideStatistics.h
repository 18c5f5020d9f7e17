#pragma once
// The shooter's per-shot guide statistics: touches, switches and shots of the
// current shot. Made by the shooter layer, one per shot. Until the statistics
// are built it counts what it is told.
#include "engine/base/Types.h"

class GuideStatistics {
public:
    void touchStart() { ++touches; }
    void touchEnd() {}
    void addSwitchTimes() { ++switches; }
    void shoot() { ++shots; }
    void shootComplete() {}
    // Re-aiming at slope plus or minus a small angle judges the shot's precision.
    bool isPrecisionShoot(float, const engine::Vec2&) const { return false; }

    int touches = 0;
    int switches = 0;
    int shots = 0;
};
