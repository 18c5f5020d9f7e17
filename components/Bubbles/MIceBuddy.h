#pragma once
// The buddy frozen in ice.
#include "components/Bubbles/MBuddyBubble.h"

class MIceBuddy : public MBuddyBubble {
public:
    static MIceBuddy* create();
    bool initBase(int index, BubbleMode mode, BubType type, int colour,
                  const char* spriteName = nullptr) override;
    float getBuddyScale() const { return _buddyScale; }
    void setBuddyScale(float scale) { _buddyScale = scale; }
    // Breaks into a buddy of the chain's colour.
    float onChainPop(ChainPop& pop) override;

protected:
    MIceBuddy() = default;

    float _buddyScale = 1.f;
};
