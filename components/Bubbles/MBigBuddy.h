/*
 * Adds only its own factory and set-up to MBuddyBubble, which supplies the remaining behaviour.
 */
#pragma once
// The big buddy.
#include "components/Bubbles/MBuddyBubble.h"

class MBigBuddy : public MBuddyBubble {
public:
    static MBigBuddy* create();
    bool initBase(int index, BubbleMode mode, BubType type, int colour,
                  const char* spriteName = nullptr) override;

protected:
    MBigBuddy() = default;
};
