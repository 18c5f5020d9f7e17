#include "components/Bubbles/MTimePoisonBubble.h"

#include <new>

MTimePoisonBubble* MTimePoisonBubble::create() {
    auto* b = new (std::nothrow) MTimePoisonBubble();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}

bool MTimePoisonBubble::initBase(int index, BubbleMode mode, BubType type, int colour, const char* spriteName) {
    return MBigBubble::initBase(index, mode, type == BubType_Normal ? BubType_TimePoison : type, colour, spriteName);
}
