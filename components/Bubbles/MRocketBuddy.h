#pragma once
// The rocket buddy.
#include "components/Bubbles/MBuddyBubble.h"

class MRocketBuddy : public MBuddyBubble {
public:
    static MRocketBuddy* create();
    bool initBase(int index, BubbleMode mode, BubType type, int colour,
                  const char* spriteName = nullptr) override;
    // Pops with the chain as a plain bubble does.
    float onChainPop(ChainPop& pop) override { return MBubble::onChainPop(pop); }

protected:
    MRocketBuddy() = default;
};
