#include "components/Bubbles/MIceBuddy.h"

#include <new>

#include "core/board/BubbleKindRegistry.h"
#include "core/board/MBubLoader.h"

MIceBuddy* MIceBuddy::create() {
    auto* b = new (std::nothrow) MIceBuddy();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}

bool MIceBuddy::initBase(int index, BubbleMode mode, BubType type, int colour, const char* spriteName) {
    return MBuddyBubble::initBase(index, mode, type == BubType_Normal ? BubType_IceBuddy : type, colour, spriteName);
}

REGISTER_BUBBLE_KIND(IceBuddy, {BubType_IceBuddy, "IceBuddy", BubbleKindTrait_PopsWithNeighbour})

float MIceBuddy::onChainPop(ChainPop& pop) {
    setNextId(BubType_Buddy, pop.colour);
    setNextIdDelayTime(pop.running);
    putBubbleForNextIdDelay();
    return pop.running;
}
