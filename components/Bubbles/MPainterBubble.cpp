#include "components/Bubbles/MPainterBubble.h"

#include <new>

#include "core/board/BubbleKindRegistry.h"
#include "core/board/MBubLoader.h"

MPainterBubble* MPainterBubble::create() {
    auto* b = new (std::nothrow) MPainterBubble();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}

// ---- registration ----------------------------------------------------------------------

namespace {
MBubble* createPainter(const BubbleLoadArgs& args) {
    return args.setUp(MPainterBubble::create(), BubbleMode_Item, BubType_Painter, 0);
}
}  // namespace

REGISTER_BUBBLE_KIND(Painter, {BubType_Painter, "Painter", BubbleKindTrait_None, &createPainter})
