#include "components/Bubbles/MCrossBubble.h"

#include <new>

MCrossBubble* MCrossBubble::create() {
    auto* b = new (std::nothrow) MCrossBubble();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}

bool MCrossBubble::initBase(int index, BubbleMode mode, BubType type, int colour, const char* spriteName) {
    return MBubble::initBase(index, mode, type == BubType_Normal ? BubType_Cross : type, colour, spriteName);
}
