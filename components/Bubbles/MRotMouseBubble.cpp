#include "components/Bubbles/MRotMouseBubble.h"

#include <new>

MRotMouseBubble* MRotMouseBubble::create() {
    auto* b = new (std::nothrow) MRotMouseBubble();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}

bool MRotMouseBubble::initBase(int index, BubbleMode mode, BubType type, int colour, const char* spriteName) {
    return MBubble::initBase(index, mode, type == BubType_Normal ? BubType_RotMouse : type, colour, spriteName);
}
