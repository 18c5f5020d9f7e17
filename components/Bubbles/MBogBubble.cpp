#include "components/Bubbles/MBogBubble.h"

#include <new>

#include "core/board/BubbleKindRegistry.h"

MBogBubble* MBogBubble::create() {
    auto* b = new (std::nothrow) MBogBubble();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}

bool MBogBubble::initBase(int index, BubbleMode mode, BubType type, int colour, const char* spriteName) {
    return MBubble::initBase(index, mode, type == BubType_Normal ? BubType_Bog : type, colour, spriteName);
}

REGISTER_BUBBLE_KIND(Bog, {BubType_Bog, "Bog", BubbleKindTrait_None})

void MBogBubble::onTurnEnd(TurnEndPass& pass) {
    if (pass.phase == TurnEndPhase::Bog) updateBog();
}
