#pragma once
// A firework rocket: a glowing streak and two particle trails fly along the
// spline of a spline action file and, where the flight ends, burst into a
// skeleton ("spine_boom") and a UI-file effect ("ef_yanhua") of the same
// random variant "1_1" to "1_4" and scale. The trail is a plain node; its
// children carry the effect; it stays until its owner removes it.
#include <functional>
#include <string>

#include "engine/2d/Node.h"

namespace engine {
class ActionInterval;
class MotionStreak;
}  // namespace engine

struct CardinalSplineInfo {
    float streakFade = 0.f;        // seconds a streak segment takes to fade
    float streakMinSegment = 0.f;  // points
    float streakWidth = 0.f;       // points
    std::string splineFile;
    std::string extra1, extra2;  // not read by the trail
};

class CardinalSplineTrail : public engine::Node {
public:
    // A trail set up and started; the caller adds it to the scene.
    static CardinalSplineTrail* show(const CardinalSplineInfo& info, const std::function<void()>& onDone);
    // onDone is kept for the caller's signature and not called. Always true.
    virtual bool init(const CardinalSplineInfo& info, const std::function<void()>& onDone);
    // The ease table of the spline action files.
    engine::ActionInterval* createEase(engine::ActionInterval* action, const std::string& name,
                                       float parameter);

    // The node that flies the path; the streak follows it every frame.
    engine::Node* getFlyer() const { return getChildByName("flyer"); }
    engine::MotionStreak* getStreak() const;
    void update(float dt) override;
    void onEnter() override;

protected:
    CardinalSplineTrail() = default;
    using engine::Node::init;
    // The burst at a point of this node: scale, then variant, from rand().
    void burstAt(const engine::Vec2& where);
};
