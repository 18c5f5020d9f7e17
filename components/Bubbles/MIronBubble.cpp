#include "components/Bubbles/MIronBubble.h"

#include <new>

MIronBubble* MIronBubble::create() {
    auto* b = new (std::nothrow) MIronBubble();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}

bool MIronBubble::initBase(int index, BubbleMode mode, BubType type, int colour, const char* spriteName) {
    return MBubble::initBase(index, mode, type == BubType_Normal ? BubType_Iron : type, colour, spriteName);
}
