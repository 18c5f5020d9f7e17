#include "components/Bubbles/MIceBubble.h"

#include <new>

MIceBubble* MIceBubble::create() {
    auto* b = new (std::nothrow) MIceBubble();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}

bool MIceBubble::initBase(int index, BubbleMode mode, BubType type, int colour, const char* spriteName) {
    return MBubble::initBase(index, mode, type == BubType_Normal ? BubType_Ice : type, colour, spriteName);
}
