#pragma once
// The wooden frame bubble; touching frames are joined by planks.
#include "core/board/MBubble.h"

class MWoodenFrameBubble : public MBubble {
public:
    bool initBase(int index, BubbleMode mode, BubType type, int colour,
                  const char* spriteName = nullptr) override;
    static MWoodenFrameBubble* create(int index);
    void addWoodenFrame(int, int) {}

protected:
    MWoodenFrameBubble() = default;
};
