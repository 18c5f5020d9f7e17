#include "components/Bubbles/MIceBubble.h"

#include <new>

#include "core/board/BubbleKindRegistry.h"
#include "core/board/MBubLoader.h"

MIceBubble* MIceBubble::create() {
    auto* b = new (std::nothrow) MIceBubble();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}

bool MIceBubble::initBase(int index, BubbleMode mode, BubType type, int colour, const char* spriteName) {
    return MBubble::initBase(index, mode, type == BubType_Normal ? BubType_Ice : type, colour, spriteName);
}

float MIceBubble::onChainPop(ChainPop& pop) {
    setNextId(pop.kind, pop.colour);
    explode(pop.running);
    return pop.running;
}

// ---- registration ----------------------------------------------------------------------

namespace {
MBubble* createIce(const BubbleLoadArgs& args) {
    return args.setUp(MIceBubble::create(), BubbleMode_Sprite, BubType_Normal, 0);
}
}  // namespace

REGISTER_BUBBLE_KIND(Ice, {BubType_Ice, "Ice", BubbleKindTrait_PopsWithNeighbour, &createIce})

void MIceBubble::roundExplode(float delay, BubID by) {
    if (!isUsable()) return;
    setBubColor(by.color);
    explode(delay);
}
