#pragma once
// The meteor bubble.
#include "core/board/MBubble.h"

class MMeteorBubble : public MBubble {
public:
    static MMeteorBubble* create();
    bool initBase(int index, BubbleMode mode, BubType type, int colour,
                  const char* spriteName = nullptr) override;

protected:
    MMeteorBubble() = default;
};
