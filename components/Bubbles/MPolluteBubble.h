#pragma once
// The pollution bubble.
#include "core/board/MBubble.h"

class MPolluteBubble : public MBubble {
public:
    static MPolluteBubble* create();
    bool initBase(int index, BubbleMode mode, BubType type, int colour,
                  const char* spriteName = nullptr) override;
    // The pollution fades in from colour after delay.
    void setBubFadeInfo(int colour, float delay) {}

protected:
    MPolluteBubble() = default;
};
