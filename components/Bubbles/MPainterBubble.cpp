#include "components/Bubbles/MPainterBubble.h"

#include <new>

MPainterBubble* MPainterBubble::create() {
    auto* b = new (std::nothrow) MPainterBubble();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}
