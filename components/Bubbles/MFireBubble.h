#pragma once
// The fire bubble: a shot landing beside it sets it off (the shot waits and
// pops with it), and its blast pops two rings of bubbles around it, ring after
// ring. No level id makes it.
#include "core/board/MBubble.h"

class MFireBubble : public MBubble {
public:
    static MFireBubble* create(int index);
    // Blast delays of rings 0, 1 and 2.
    static constexpr float animFireTimeList[3] = {0.f, 0.13333334f, 0.26666668f};

    // Always kind 109 with the item "ball_3k_109".
    bool initBase(int index, BubbleMode mode, BubType type, int colour,
                  const char* spriteName = nullptr) override;
    float onStriked(MBubble* shot) override;
    float getExplodeEffectTime() override { return 0.8333333f; }
    // Its landing sets it off at once: no landing bounce.
    bool playsLandingBounce() const override { return false; }
    void explodeEffect() override;
    void dropExplodeEffect() override;
    // The blast: every bubble of the two rings around, not yet selected, pops at
    // its ring's delay after delay; answers the latest end, at least delay.
    float forceExplode(float delay) override;
    MBubble* copy() override;
    void cache() override;
    void playEnterAnim() override;

protected:
    MFireBubble() = default;
};
