#include "components/Bubbles/MHang7Bubble.h"

#include <new>

MHang7Bubble* MHang7Bubble::create() {
    auto* b = new (std::nothrow) MHang7Bubble();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}

bool MHang7Bubble::initBase(int index, BubbleMode mode, BubType type, int colour, const char* spriteName) {
    return MBubble::initBase(index, mode, type == BubType_Normal ? BubType_Hang7 : type, colour, spriteName);
}
