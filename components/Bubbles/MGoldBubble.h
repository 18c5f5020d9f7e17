#pragma once
// The gold bubble: every chain takes it in and goes on through it; the first
// chain cracks it, the second pops it. No level id makes it.
#include "core/board/MBubble.h"

class MGoldBubble : public MBubble {
public:
    static MGoldBubble* create(int index);
    // Always kind 132 with the item "ball_3k_132".
    bool initBase(int index, BubbleMode mode, BubType type, int colour,
                  const char* spriteName = nullptr) override;
    bool isChained(int colour) override { return true; }
    float onChainPop(ChainPop& pop) override;
    // State 1 cracks (after delay), state 2 pops.
    void changeState(float delay);
    int getGoldState() const { return _goldState; }
    float amx_disappear(float delay) override;
    void explodeEffect() override;
    void dropExplodeEffect() override;
    void playEnterAnim() override;

protected:
    MGoldBubble() = default;

private:
    int _goldState = 1;
};
