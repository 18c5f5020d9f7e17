#pragma once
// Plays a frame animation on a sprite: each frame is shown from its share of
// the animation's delay units onwards, over the animation's loops.
#include <vector>

#include "engine/actions/ActionInterval.h"

namespace engine {

class Animation;
class SpriteFrame;

class Animate : public ActionInterval {
public:
    // None (logged) for no animation or one without frames.
    static Animate* create(Animation* animation);
    ~Animate() override;

    Animation* getAnimation() const { return _animation; }
    // Index of the frame shown last, or -1 before the first.
    int getCurrentFrameIndex() const { return _currentFrameIndex; }

    Animate* clone() const override;
    Animate* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float time) override;

protected:
    Animate() = default;
    bool initWithAnimation(Animation* animation);

    Animation* _animation = nullptr;
    std::vector<float> _splitTimes;
    int _nextFrame = 0;
    int _currentFrameIndex = -1;
    unsigned int _executedLoops = 0;
    SpriteFrame* _origFrame = nullptr;
};

}  // namespace engine
