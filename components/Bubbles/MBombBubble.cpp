#include "components/Bubbles/MBombBubble.h"

#include <new>

MBombBubble* MBombBubble::create() {
    auto* b = new (std::nothrow) MBombBubble();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}

bool MBombBubble::initBase(int index, BubbleMode mode, BubType type, int colour, const char* spriteName) {
    return MBubble::initBase(index, mode, type == BubType_Normal ? BubType_Bomb : type, colour, spriteName);
}
