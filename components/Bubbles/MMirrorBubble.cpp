#include "components/Bubbles/MMirrorBubble.h"

#include <new>

MMirrorBubble* MMirrorBubble::create() {
    auto* b = new (std::nothrow) MMirrorBubble();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}

bool MMirrorBubble::initBase(int index, BubbleMode mode, BubType type, int colour, const char* spriteName) {
    return MBubble::initBase(index, mode, type == BubType_Normal ? BubType_Mirror : type, colour, spriteName);
}
