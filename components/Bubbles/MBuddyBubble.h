#pragma once
// The buddy held on the board of a rescue level; collected when it pops or falls.
#include "core/board/MBubble.h"

class MBuddyBubble : public MBubble {
public:
    static MBuddyBubble* create();
    bool initBase(int index, BubbleMode mode, BubType type, int colour,
                  const char* spriteName = nullptr) override;

protected:
    MBuddyBubble() = default;
};
