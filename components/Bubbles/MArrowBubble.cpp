#include "components/Bubbles/MArrowBubble.h"

#include <new>

MArrowBubble* MArrowBubble::create() {
    auto* b = new (std::nothrow) MArrowBubble();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}
