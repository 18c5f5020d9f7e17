#include "components/Bubbles/MBubbleCreator.h"

#include <new>

#include "core/board/BubbleKindRegistry.h"

MBubbleCreator* MBubbleCreator::create() {
    auto* b = new (std::nothrow) MBubbleCreator();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}

bool MBubbleCreator::initBase(int index, BubbleMode mode, BubType type, int colour, const char* spriteName) {
    return MBubble::initBase(index, mode, type == BubType_Normal ? BubType_Creator : type, colour, spriteName);
}

REGISTER_BUBBLE_KIND(Creator, {BubType_Creator, "Creator", BubbleKindTrait_None})

void MBubbleCreator::onTurnEnd(TurnEndPass& pass) {
    if (pass.phase == TurnEndPhase::BubbleCreator && !isSleep()) createNewBubble();
}
