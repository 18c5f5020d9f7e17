#include "components/Bubbles/TrasnparentBubble.h"

#include <new>

TrasnparentBubble* TrasnparentBubble::create() {
    auto* b = new (std::nothrow) TrasnparentBubble();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}

bool TrasnparentBubble::initBase(int index, BubbleMode mode, BubType type, int colour, const char* spriteName) {
    return MBubble::initBase(index, mode, type == BubType_Normal ? BubType_Transparent : type, colour, spriteName);
}
