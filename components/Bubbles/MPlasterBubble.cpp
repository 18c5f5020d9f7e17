#include "components/Bubbles/MPlasterBubble.h"

#include <new>

MPlasterBubble* MPlasterBubble::create() {
    auto* b = new (std::nothrow) MPlasterBubble();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}

bool MPlasterBubble::initBase(int index, BubbleMode mode, BubType type, int colour, const char* spriteName) {
    return MBubble::initBase(index, mode, type == BubType_Normal ? BubType_Plaster : type, colour, spriteName);
}
