#include "components/Bubbles/MBogBubble2.h"

#include <new>

MBogBubble2* MBogBubble2::create(int index, int flag) {
    auto* b = new (std::nothrow) MBogBubble2();
    if (!b) return nullptr;
    b->_flag = flag;
    return engine::finishCreate(b, b->init() && b->initBase(index, BubbleMode_Sprite, BubType_Bog2, 0));
}

float MBogBubble2::switchStatus(bool open, float start, bool) {
    if (_flag == 0) return start;
    _open = open;
    return start;
}
