#include "components/Bubbles/MFlashBubble.h"

#include <new>

MFlashBubble* MFlashBubble::create() {
    auto* b = new (std::nothrow) MFlashBubble();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}

bool MFlashBubble::initBase(int index, BubbleMode mode, BubType type, int colour, const char* spriteName) {
    return MBubble::initBase(index, mode, type == BubType_Normal ? BubType_Flash : type, colour, spriteName);
}
