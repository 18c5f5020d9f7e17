#include "components/Bubbles/MMeteorBubble.h"

#include <new>

MMeteorBubble* MMeteorBubble::create() {
    auto* b = new (std::nothrow) MMeteorBubble();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}

bool MMeteorBubble::initBase(int index, BubbleMode mode, BubType type, int colour, const char* spriteName) {
    return MBubble::initBase(index, mode, type == BubType_Normal ? BubType_Meteor : type, colour, spriteName);
}
