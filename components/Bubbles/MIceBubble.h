#pragma once
// The ice bubble: breaks when a neighbour pops.
#include "core/board/MBubble.h"

class MIceBubble : public MBubble {
public:
    static MIceBubble* create();
    bool initBase(int index, BubbleMode mode, BubType type, int colour,
                  const char* spriteName = nullptr) override;

protected:
    MIceBubble() = default;
};
