#include "components/Bubbles/MAirBubble.h"

#include <new>

#include "core/board/BubbleKindRegistry.h"
#include "core/board/MBubLoader.h"

MAirBubble* MAirBubble::create(int index) {
    auto* b = new (std::nothrow) MAirBubble();
    if (!b) return nullptr;
    return engine::finishCreate(b, b->init() && b->initBase(index, BubbleMode_Item, BubType_Air, 0));
}

// ---- registration ----------------------------------------------------------------------

namespace {
MBubble* createAir(const BubbleLoadArgs& args) {
    return MAirBubble::create(args.index);
}
}  // namespace

REGISTER_BUBBLE_KIND(Air, {BubType_Air, "Air", BubbleKindTrait_SeenThroughByAim, &createAir})
