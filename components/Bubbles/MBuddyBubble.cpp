#include "components/Bubbles/MBuddyBubble.h"

#include <new>

MBuddyBubble* MBuddyBubble::create() {
    auto* b = new (std::nothrow) MBuddyBubble();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}

bool MBuddyBubble::initBase(int index, BubbleMode mode, BubType type, int colour, const char* spriteName) {
    return MBubble::initBase(index, mode, type == BubType_Normal ? BubType_Buddy : type, colour, spriteName);
}
