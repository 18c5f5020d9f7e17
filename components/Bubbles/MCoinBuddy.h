#pragma once
// The buddy that brings coins.
#include "components/Bubbles/MBuddyBubble.h"

class MCoinBuddy : public MBuddyBubble {
public:
    static MCoinBuddy* create();
    bool initBase(int index, BubbleMode mode, BubType type, int colour,
                  const char* spriteName = nullptr) override;

protected:
    MCoinBuddy() = default;
};
