#pragma once
// A flight out of a start point in a launch direction that curls around a big
// and a small circle and flies into its end, every phase at 500 points per
// second: a 50-point launch, the big arc (radius 100, when the playfield leaves
// room), the small arc (radius 60) and the final line. The side of the curl is
// one rand() bit.
#include "engine/actions/ActionInterval.h"

class SpiralAction : public engine::ActionInterval {
public:
    // angle: degrees, counter-clockwise from the positive x axis.
    static SpiralAction* create(const engine::Vec2& start, const engine::Vec2& end, float angle);

    SpiralAction* clone() const override;
    SpiralAction* reverse() const override;
    void update(float t) override;

    // The flight plan, for the effects that follow it.
    bool isLeftSide() const { return _left; }
    bool hasBigArc() const { return _bigAngle > 0.f; }
    const engine::Vec2& getLaunchEnd() const { return _launchEnd; }
    const engine::Vec2& getBigCenterPoint() const { return _bigCentre; }
    const engine::Vec2& getSmallCenterPoint() const { return _smallCentre; }
    // Seconds of the launch, the big arc, the small arc and the final line.
    float getPhaseTime(int phase) const { return phase >= 0 && phase < 4 ? _times[phase] : 0.f; }

    // 0, 1 or 2 as radius is greater than, equal to or less than distance.
    static int checkCirclePos(float radius, float distance);
    // Whether a circle of radius around point leaves the playfield.
    static bool checkIsOutOfRange(const engine::Vec2& point, float radius);
    // Whether the plan keeps its margins inside the playfield: 100 points around
    // the launch end and around the big centre, 60 around the small centre.
    // The flight does not ask them.
    bool checkLaunch() const { return !checkIsOutOfRange(_launchEnd, kBigRadius); }
    bool checkBigCircle() const { return !checkIsOutOfRange(_bigCentre, kBigRadius); }
    bool checkSmallCircle() const { return !checkIsOutOfRange(_smallCentre, kSmallRadius); }

    static constexpr float kBigRadius = 100.f;
    static constexpr float kSmallRadius = 60.f;

protected:
    SpiralAction() = default;

private:
    bool initFlight(const engine::Vec2& start, const engine::Vec2& end, float angle, bool left);
    // Where a tangent from `from` touches the circle (radius r around centre) on the chosen side.
    engine::Vec2 calculateCutOffPoint(const engine::Vec2& from, const engine::Vec2& centre, float r) const;

    engine::Vec2 _start, _end;
    float _angle = 0.f;
    bool _left = true;
    engine::Vec2 _launchEnd;
    engine::Vec2 _bigCentre;
    float _bigAngle = 0.f;  // radians turned around the big centre
    engine::Vec2 _smallStart;
    float _smallHeading = 0.f;  // degrees, launch convention
    engine::Vec2 _smallCentre;
    float _smallAngle = 0.f;  // radians
    engine::Vec2 _smallEnd;
    float _times[4] = {0.f, 0.f, 0.f, 0.f};
};
