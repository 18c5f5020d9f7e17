/*
 * Fills a cell on behalf of another bubble, its head, and passes a forced blast on to it. The head
 * is kept as a cell index and looked up at each use, so no pointer to a popped head is left
 * behind.
 */
#include "components/Bubbles/MHideBubble.h"

#include <new>

#include "core/board/BubbleKindRegistry.h"
#include "core/board/MBubbleMng.h"
#include "core/board/MMap.h"

MHideBubble* MHideBubble::create() {
    auto* b = new (std::nothrow) MHideBubble();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}

bool MHideBubble::initBase(int index, BubbleMode mode, BubType type, int colour, const char* spriteName) {
    // A plain type becomes Hide; other types, such as Transparent, are kept.
    const BubType kind = type == BubType_Normal ? BubType_Hide : type;
    // A covered cell draws the clear ball unless told otherwise.
    const bool clear = !spriteName && (kind == BubType_Hide || kind == BubType_Transparent);
    return MBubble::initBase(index, mode, kind, colour, clear ? kClearBallSprite : spriteName);
}

bool MHideBubble::init(int index, int head) {
    // A negative head means none: getStrikeHead then answers null and a forced blast returns
    // delay.
    _headIndex = head;
    return initBase(index, BubbleMode_Sprite, BubType_Hide, 0);
}

MBubble* MHideBubble::getStrikeHead() {
    if (_headIndex < 0) return nullptr;
    return MBubbleMng::getInstance()->getBubbleWithGrid(MMap::index2Grid(_headIndex), true);
}

float MHideBubble::forceExplode(float delay) {
    MBubble* head = getStrikeHead();
    // Without the second test, a cell naming itself as head would call itself without end.
    if (!head || head == this) return delay;
    return head->forceExplode(delay);
}

REGISTER_BUBBLE_KIND(Hide, {BubType_Hide, "Hide",
                            BubbleKindTrait_StaysPut | BubbleKindTrait_CoverCell |
                                BubbleKindTrait_NoFrogJump | BubbleKindTrait_NoCrabWalk})
