#include "components/Bubbles/MFlyBuddy.h"

#include <new>

MFlyBuddy* MFlyBuddy::create() {
    auto* b = new (std::nothrow) MFlyBuddy();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}

bool MFlyBuddy::initBase(int index, BubbleMode mode, BubType type, int colour, const char* spriteName) {
    return MBuddyBubble::initBase(index, mode, type == BubType_Normal ? BubType_Buddy : type, colour, spriteName);
}
