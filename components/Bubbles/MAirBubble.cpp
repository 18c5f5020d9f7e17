#include "components/Bubbles/MAirBubble.h"

#include <new>

MAirBubble* MAirBubble::create(int index) {
    auto* b = new (std::nothrow) MAirBubble();
    if (!b) return nullptr;
    return engine::finishCreate(b, b->init() && b->initBase(index, BubbleMode_Item, BubType_Air, 0));
}
