#pragma once
// The buddy that brings coins.
#include "components/Bubbles/MBuddyBubble.h"

class MCoinBuddy : public MBuddyBubble {
public:
    static MCoinBuddy* create();
    bool initBase(int index, BubbleMode mode, BubType type, int colour,
                  const char* spriteName = nullptr) override;
    // Pops with the chain as a plain bubble does.
    float onChainPop(ChainPop& pop) override { return MBubble::onChainPop(pop); }

protected:
    MCoinBuddy() = default;
};
