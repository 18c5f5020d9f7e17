#include "components/Bubbles/MBigBubble.h"

#include <new>

MBigBubble* MBigBubble::create() {
    auto* b = new (std::nothrow) MBigBubble();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}
