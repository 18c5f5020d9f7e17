#pragma once
// The iron bubble.
#include "core/board/MBubble.h"

class MIronBubble : public MBubble {
public:
    static MIronBubble* create();
    bool initBase(int index, BubbleMode mode, BubType type, int colour,
                  const char* spriteName = nullptr) override;
    StrikeResistance getStrikeResistance() const override { return StrikeResistance_Iron; }

protected:
    MIronBubble() = default;
};
