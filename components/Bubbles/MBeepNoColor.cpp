#include "components/Bubbles/MBeepNoColor.h"

#include <new>

MBeepNoColor* MBeepNoColor::create() {
    auto* b = new (std::nothrow) MBeepNoColor();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}
