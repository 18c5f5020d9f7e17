#pragma once
// The rocket buddy.
#include "components/Bubbles/MBuddyBubble.h"

class MRocketBuddy : public MBuddyBubble {
public:
    static MRocketBuddy* create();
    bool initBase(int index, BubbleMode mode, BubType type, int colour,
                  const char* spriteName = nullptr) override;

protected:
    MRocketBuddy() = default;
};
