#pragma once
// The colourless beep bubble.
#include "core/board/MBubble.h"

class MBeepNoColor : public MBubble {
public:
    static MBeepNoColor* create();

protected:
    MBeepNoColor() = default;
};
