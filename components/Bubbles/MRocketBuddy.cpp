#include "components/Bubbles/MRocketBuddy.h"

#include <new>

MRocketBuddy* MRocketBuddy::create() {
    auto* b = new (std::nothrow) MRocketBuddy();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}

bool MRocketBuddy::initBase(int index, BubbleMode mode, BubType type, int colour, const char* spriteName) {
    return MBuddyBubble::initBase(index, mode, type == BubType_Normal ? BubType_RocketBuddy : type, colour, spriteName);
}
