#pragma once
// The buddy frozen in ice: a chain that reaches it breaks the ice, and a plain
// bubble of the chain's colour takes its cell (it joins the matching when it
// arrives at once). No level id makes it.
#include "components/Bubbles/MBuddyBubble.h"

class MIceBuddy : public MBuddyBubble {
public:
    static MIceBuddy* create();
    // Always kind 115 with the item "ball_3k_115".
    bool initBase(int index, BubbleMode mode, BubType type, int colour,
                  const char* spriteName = nullptr) override;
    float getBuddyScale() override { return _buddyScale; }
    // Every colour reaches the ice, as it reaches an ice bubble.
    bool isChained(int colour) override { return true; }
    void setBuddyScale(float scale) { _buddyScale = scale; }
    // Breaks into a bubble of the chain's colour at the ring's delay.
    float onChainPop(ChainPop& pop) override;
    void putBubbleForNextId() override;
    void explodeEffect() override;
    void buddyDrop(float delay) override {}
    void cache() override;
    void playEnterAnim() override;

protected:
    MIceBuddy() = default;

    float _buddyScale = 1.f;
};
