#pragma once
// The sky bubble: an anchor like the top row, never in a chain; a shot landing
// beside it pops it (the shot waits and pops too). No level id makes it.
#include "core/board/MBubble.h"

class MSkyBubble2 : public MBubble {
public:
    static MSkyBubble2* create();
    // Always kind 208 with the item "ball_3k_208".
    bool initBase(int index, BubbleMode mode, BubType type, int colour,
                  const char* spriteName = nullptr) override;
    bool isChained(int colour) override { return false; }
    // Pops; answers its end time plus 0.2 s.
    float onStriked(MBubble* shot) override;
    float getExplodeEffectTime() override { return 0.6666667f; }
    void explodeEffect() override;
    void dropExplodeEffect() override;
    void playEnterAnim() override;
    void cache() override {}

protected:
    MSkyBubble2() = default;
};
