#pragma once
// The flash bubble.
#include "core/board/MBubble.h"

class MFlashBubble : public MBubble {
public:
    static MFlashBubble* create();
    bool initBase(int index, BubbleMode mode, BubType type, int colour,
                  const char* spriteName = nullptr) override;

protected:
    MFlashBubble() = default;
};
