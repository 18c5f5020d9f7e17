#pragma once
// Lays a fading ribbon behind a moving node (the shot bubble in flight, a
// bubble the bomb booster collects): each frame the driver puts the streak at
// the target's position and lets it add a point. The driver sits in the
// running scene; the streak sits beside the target, in the target's parent.
#include <string>

#include "engine/2d/Node.h"

namespace engine {
class MotionStreak;
}

struct MotionStreakData {
    float fade = 0.f;        // seconds a ribbon point lives
    float minSegment = 0.f;  // minimum distance between ribbon points
    float stroke = 0.f;      // ribbon width
    std::string texturePath;
    engine::Color3B color;
};

class MotionStreakUtils : public engine::Node {
public:
    // Makes the streak from the data beside target; none (logged) when the
    // streak cannot be made or no scene runs. Not updating until start().
    static MotionStreakUtils* createWithData(const MotionStreakData& data, engine::Node* target);
    // Around a streak made by the caller (may be none).
    static MotionStreakUtils* create(engine::MotionStreak* streak, engine::Node* target);
    ~MotionStreakUtils() override;

    // Keeps the streak (retained) and stops its own per-frame update, so that
    // only this driver moves it.
    void setMotionStreak(engine::MotionStreak* streak);
    engine::MotionStreak* getMotionStreak() const { return _streak; }
    engine::Node* getTarget() const { return _target; }
    // Releases the old target and retains the new one.
    void setTarget(engine::Node* target);

    // Puts the streak at the target and starts the per-frame update.
    void start();
    void update(float dt) override;
    // The streak and the driver leave their parents.
    void end();
    // Leaving the running scene lets go of the target.
    void onExit() override;

protected:
    MotionStreakUtils() = default;
    bool initWithTarget(engine::Node* target);

private:
    engine::Node* _target = nullptr;         // retained
    engine::MotionStreak* _streak = nullptr;  // retained
};
