#include "components/Bubbles/MFlashBubble.h"

#include <new>

#include "core/board/BubbleKindRegistry.h"
#include "core/board/MBubLoader.h"

MFlashBubble* MFlashBubble::create() {
    auto* b = new (std::nothrow) MFlashBubble();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}

bool MFlashBubble::initBase(int index, BubbleMode mode, BubType type, int colour, const char* spriteName) {
    return MBubble::initBase(index, mode, type == BubType_Normal ? BubType_Flash : type, colour, spriteName);
}

// ---- registration ----------------------------------------------------------------------

namespace {
MBubble* createFlash(const BubbleLoadArgs& args) {
    return args.setUp(MFlashBubble::create(), BubbleMode_Sprite, BubType_Normal, 0);
}
}  // namespace

REGISTER_BUBBLE_KIND(Flash, {BubType_Flash, "Flash", BubbleKindTrait_TurnsAwayOppositeGreed, &createFlash})
