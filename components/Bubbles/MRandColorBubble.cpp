#include "components/Bubbles/MRandColorBubble.h"

#include <new>

#include "core/board/BubbleKindRegistry.h"
#include "core/board/MBubLoader.h"

MRandColorBubble* MRandColorBubble::create() {
    auto* b = new (std::nothrow) MRandColorBubble();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}

bool MRandColorBubble::initBase(int index, BubbleMode mode, BubType type, int colour, const char* spriteName) {
    return MBubble::initBase(index, mode, type == BubType_Normal ? BubType_RandColor : type, colour, spriteName);
}

// ---- registration ----------------------------------------------------------------------

namespace {
MBubble* createRandColor(const BubbleLoadArgs& args) {
    return args.setUp(MRandColorBubble::create(), BubbleMode_Sprite, BubType_Normal, 0);
}
}  // namespace

REGISTER_BUBBLE_KIND(RandColor, {BubType_RandColor, "RandColor", BubbleKindTrait_None, &createRandColor})
