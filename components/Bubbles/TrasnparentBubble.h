#pragma once
// The invisible bubble of the fixed top row: holds the board up, never matches.
#include "core/board/MBubble.h"

class TrasnparentBubble : public MBubble {
public:
    static TrasnparentBubble* create();
    bool initBase(int index, BubbleMode mode, BubType type, int colour,
                  const char* spriteName = nullptr) override;

protected:
    TrasnparentBubble() = default;
};
