#include "components/Bubbles/MRandColorBubble.h"

#include <new>

MRandColorBubble* MRandColorBubble::create() {
    auto* b = new (std::nothrow) MRandColorBubble();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}

bool MRandColorBubble::initBase(int index, BubbleMode mode, BubType type, int colour, const char* spriteName) {
    return MBubble::initBase(index, mode, type == BubType_Normal ? BubType_RandColor : type, colour, spriteName);
}
