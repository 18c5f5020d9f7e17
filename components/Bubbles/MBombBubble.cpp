#include "components/Bubbles/MBombBubble.h"

#include <new>

#include "core/board/BubbleKindRegistry.h"
#include "core/board/MBubLoader.h"

MBombBubble* MBombBubble::create() {
    auto* b = new (std::nothrow) MBombBubble();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}

bool MBombBubble::initBase(int index, BubbleMode mode, BubType type, int colour, const char* spriteName) {
    return MBubble::initBase(index, mode, type == BubType_Normal ? BubType_Bomb : type, colour, spriteName);
}

// ---- registration ----------------------------------------------------------------------

namespace {
MBubble* createBomb(const BubbleLoadArgs& args) {
    return args.setUp(MBombBubble::create(), BubbleMode_Sprite, BubType_Normal, 0);
}
}  // namespace

REGISTER_BUBBLE_KIND(Bomb, {BubType_Bomb, "Bomb", BubbleKindTrait_MakesShotWait, &createBomb})
