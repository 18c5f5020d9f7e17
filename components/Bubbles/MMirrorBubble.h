#pragma once
// The mirror bubble.
#include "core/board/MBubble.h"

class MMirrorBubble : public MBubble {
public:
    static MMirrorBubble* create();
    bool initBase(int index, BubbleMode mode, BubType type, int colour,
                  const char* spriteName = nullptr) override;

protected:
    MMirrorBubble() = default;
};
