#include "components/Bubbles/MOneStepSwitch.h"

#include <new>

MOneStepSwitch* MOneStepSwitch::create() {
    auto* b = new (std::nothrow) MOneStepSwitch();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}

bool MOneStepSwitch::initBase(int index, BubbleMode mode, BubType type, int colour, const char* spriteName) {
    return MBubble::initBase(index, mode, type == BubType_Normal ? BubType_OneStepSwitch : type, colour, spriteName);
}
