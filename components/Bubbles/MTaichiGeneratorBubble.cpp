#include "components/Bubbles/MTaichiGeneratorBubble.h"

#include <new>

MTaichiGeneratorBubble* MTaichiGeneratorBubble::create() {
    auto* b = new (std::nothrow) MTaichiGeneratorBubble();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}
