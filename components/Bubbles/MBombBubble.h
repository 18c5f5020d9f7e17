#pragma once
// The bomb bubble.
#include "core/board/MBubble.h"

class MBombBubble : public MBubble {
public:
    static MBombBubble* create();
    bool initBase(int index, BubbleMode mode, BubType type, int colour,
                  const char* spriteName = nullptr) override;

protected:
    MBombBubble() = default;
};
