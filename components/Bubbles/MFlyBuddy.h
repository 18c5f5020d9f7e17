#pragma once
// The flying buddy.
#include "components/Bubbles/MBuddyBubble.h"

class MFlyBuddy : public MBuddyBubble {
public:
    static MFlyBuddy* create();
    bool initBase(int index, BubbleMode mode, BubType type, int colour,
                  const char* spriteName = nullptr) override;

protected:
    MFlyBuddy() = default;
};
