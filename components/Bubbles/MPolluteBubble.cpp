#include "components/Bubbles/MPolluteBubble.h"

#include <new>

MPolluteBubble* MPolluteBubble::create() {
    auto* b = new (std::nothrow) MPolluteBubble();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}

bool MPolluteBubble::initBase(int index, BubbleMode mode, BubType type, int colour, const char* spriteName) {
    return MBubble::initBase(index, mode, type == BubType_Normal ? BubType_Plaster : type, colour, spriteName);
}
