#include "components/Bubbles/MWoodenFrameBubble.h"

#include <new>

bool MWoodenFrameBubble::initBase(int index, BubbleMode mode, BubType type, int colour, const char* spriteName) {
    return MBubble::initBase(index, mode, type == BubType_Normal ? BubType_WoodenFrame : type, colour, spriteName);
}

MWoodenFrameBubble* MWoodenFrameBubble::create(int index) {
    auto* b = new (std::nothrow) MWoodenFrameBubble();
    if (!b) return nullptr;
    return engine::finishCreate(b, b->init() && b->initBase(index, BubbleMode_Sprite, BubType_Normal, 0));
}
