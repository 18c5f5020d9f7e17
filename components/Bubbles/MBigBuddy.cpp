/*
 * Sets up a buddy whose plain type becomes BubType_Buddy before the base set-up; other types pass
 * through unchanged.
 */
#include "components/Bubbles/MBigBuddy.h"

#include <new>

MBigBuddy* MBigBuddy::create() {
    auto* b = new (std::nothrow) MBigBuddy();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}

bool MBigBuddy::initBase(int index, BubbleMode mode, BubType type, int colour, const char* spriteName) {
    return MBuddyBubble::initBase(index, mode, type == BubType_Normal ? BubType_Buddy : type, colour, spriteName);
}
