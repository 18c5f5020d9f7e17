#include "components/Bubbles/MTwoColorBubble.h"

#include <new>

MTwoColorBubble* MTwoColorBubble::create(int index, int colours) {
    auto* b = new (std::nothrow) MTwoColorBubble();
    if (!b) return nullptr;
    return engine::finishCreate(b, b->init() && b->initBase(index, BubbleMode_Item, BubType_TwoColor, colours));
}
