/*
 * Sets up a bubble whose mode, kind and colour are fixed, and registers its factory under
 * BubType_Transparent.
 */
#include "components/Bubbles/TrasnparentBubble.h"

#include <new>

#include "core/board/BubbleKindRegistry.h"
#include "core/board/MBubLoader.h"

TrasnparentBubble* TrasnparentBubble::create() {
    auto* b = new (std::nothrow) TrasnparentBubble();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}

bool TrasnparentBubble::initBase(int index, BubbleMode, BubType, int, const char* spriteName) {
    // A caller's sprite name reaches the base set-up, but the clear sprite is set right after it,
    // so that name does not decide the final picture.
    MBubble::initBase(index, BubbleMode_Sprite, BubType_Transparent, 0,
                      spriteName ? spriteName : kClearBallSprite);
    setBubbleSprite(kClearBallSprite);
    return true;
}

// ---- registration ----------------------------------------------------------------------

namespace {
MBubble* createTransparent(const BubbleLoadArgs& args) {
    // create() runs init() but not initBase(), so the new bubble is passed through args.setUp.
    return args.setUp(TrasnparentBubble::create(), BubbleMode_Sprite, BubType_Normal, 0);
}
}  // namespace

REGISTER_BUBBLE_KIND(Transparent,
                     {BubType_Transparent, "Transparent", BubbleKindTrait_StandsBlast | BubbleKindTrait_Unpainted,
                      &createTransparent})
