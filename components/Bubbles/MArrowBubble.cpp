#include "components/Bubbles/MArrowBubble.h"

#include <new>

#include "core/board/BubbleKindRegistry.h"
#include "core/board/MBubLoader.h"

MArrowBubble* MArrowBubble::create() {
    auto* b = new (std::nothrow) MArrowBubble();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}

void MArrowBubble::onTurnEnd(TurnEndPass& pass) {
    if (pass.phase != TurnEndPhase::Spit) return;
    const float e = playAnimLogic(pass.start);
    if (e > pass.start) pass.take(e);
}

// ---- registration ----------------------------------------------------------------------

namespace {
// The arrow rows give directions 2, 3 and 1; a colourless random row draws one of four.
MBubble* createArrow(const BubbleLoadArgs& args) {
    int direction = args.kind == BubType_ArrowD2   ? 2
                    : args.kind == BubType_ArrowD3 ? 3
                    : args.kind == BubType_ArrowD1 ? 1
                                                   : 0;
    const int colour = args.colourOrPool();
    if (args.kind == BubType_ArrowRandom && !args.rowColour) direction = args.drawDirection(4);
    auto* arrow = args.setUp(MArrowBubble::create(), BubbleMode_Spine, BubType_Arrow, colour);
    if (arrow) arrow->initWithDirection(direction);
    return arrow;
}
}  // namespace

REGISTER_BUBBLE_KIND(ArrowD2, {BubType_ArrowD2, "ArrowD2", BubbleKindTrait_None, &createArrow})
REGISTER_BUBBLE_KIND(ArrowD3, {BubType_ArrowD3, "ArrowD3", BubbleKindTrait_None, &createArrow})
REGISTER_BUBBLE_KIND(ArrowD1, {BubType_ArrowD1, "ArrowD1", BubbleKindTrait_None, &createArrow})
REGISTER_BUBBLE_KIND(ArrowRandom, {BubType_ArrowRandom, "ArrowRandom", BubbleKindTrait_None, &createArrow})
REGISTER_BUBBLE_KIND(Arrow, {BubType_Arrow, "Arrow", BubbleKindTrait_None})
