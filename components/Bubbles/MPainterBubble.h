#pragma once
// The painter: paints the bubbles around it.
#include "core/board/MBubble.h"

class MPainterBubble : public MBubble {
public:
    static MPainterBubble* create();

protected:
    MPainterBubble() = default;
};
