#pragma once
// The two-colour bubble: pops by either of its colours.
#include "core/board/MBubble.h"

class MTwoColorBubble : public MBubble {
public:
    static MTwoColorBubble* create(int index, int colours);
    // Pops the bubble by one of its colours.
    virtual void explodeByColor(int colour, float delay) {}
    // A neighbour's pop reaching it pops it by that neighbour's colour.
    void roundExplode(float delay, BubID by) override { explodeByColor(by.color, delay); }
    // Pops by the chain's colour.
    float onChainPop(ChainPop& pop) override;
    // One of its two colours, drawn.
    int chainColour() override;

protected:
    MTwoColorBubble() = default;
};
