#include "components/Bubbles/MSpitBubble.h"

#include <new>

MSpitBubble* MSpitBubble::create() {
    auto* b = new (std::nothrow) MSpitBubble();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}

void MSpitBubble::initWithDirection(int direction) {
    _direction = direction;
    setBubType(direction == 1 ? BubType_SpitD1 : BubType_Spit);
}
