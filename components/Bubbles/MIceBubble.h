#pragma once
// The ice bubble: breaks when a neighbour pops.
#include "core/board/MBubble.h"

class MIceBubble : public MBubble {
public:
    static MIceBubble* create();
    bool initBase(int index, BubbleMode mode, BubType type, int colour,
                  const char* spriteName = nullptr) override;
    // Pops and leaves a bubble of the chain's kind and colour.
    float onChainPop(ChainPop& pop) override;
    // Turns into the bubble it was holding and pops.
    void roundExplode(float delay, BubID by) override;

protected:
    MIceBubble() = default;
};
