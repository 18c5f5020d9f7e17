#include "components/Bubbles/MMirrorBubble.h"

#include <new>

#include "core/board/BubbleKindRegistry.h"
#include "core/board/MBubLoader.h"

MMirrorBubble* MMirrorBubble::create() {
    auto* b = new (std::nothrow) MMirrorBubble();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}

bool MMirrorBubble::initBase(int index, BubbleMode mode, BubType type, int colour, const char* spriteName) {
    return MBubble::initBase(index, mode, type == BubType_Normal ? BubType_Mirror : type, colour, spriteName);
}

// ---- registration ----------------------------------------------------------------------

namespace {
MBubble* createMirror(const BubbleLoadArgs& args) {
    return args.setUp(MMirrorBubble::create(), BubbleMode_Sprite, BubType_Normal, 0);
}
}  // namespace

REGISTER_BUBBLE_KIND(Mirror, {BubType_Mirror, "Mirror", BubbleKindTrait_None, &createMirror})
