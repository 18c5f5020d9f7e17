#include "components/Bubbles/MCoinBuddy.h"

#include <new>

#include "core/board/BubbleKindRegistry.h"
#include "core/board/MBubLoader.h"

MCoinBuddy* MCoinBuddy::create() {
    auto* b = new (std::nothrow) MCoinBuddy();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}

bool MCoinBuddy::initBase(int index, BubbleMode mode, BubType type, int colour, const char* spriteName) {
    return MBuddyBubble::initBase(index, mode, type == BubType_Normal ? BubType_CoinBuddy : type, colour, spriteName);
}

REGISTER_BUBBLE_KIND(CoinBuddy, {BubType_CoinBuddy, "CoinBuddy", BubbleKindTrait_SeenThroughByAim})
