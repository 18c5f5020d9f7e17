#include "components/Bubbles/MIronBubble.h"

#include <new>

#include "core/board/BubbleKindRegistry.h"
#include "core/board/MBubLoader.h"

MIronBubble* MIronBubble::create() {
    auto* b = new (std::nothrow) MIronBubble();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}

bool MIronBubble::initBase(int index, BubbleMode mode, BubType type, int colour, const char* spriteName) {
    return MBubble::initBase(index, mode, type == BubType_Normal ? BubType_Iron : type, colour, spriteName);
}

// ---- registration ----------------------------------------------------------------------

namespace {
MBubble* createIron(const BubbleLoadArgs& args) {
    return args.setUp(MIronBubble::create(), BubbleMode_Sprite, BubType_Normal, 0);
}
}  // namespace

REGISTER_BUBBLE_KIND(Iron, {BubType_Iron, "Iron", BubbleKindTrait_None, &createIron})
