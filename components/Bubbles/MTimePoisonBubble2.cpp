#include "components/Bubbles/MTimePoisonBubble2.h"

#include <new>

#include "core/board/BubbleKindRegistry.h"

MTimePoisonBubble2* MTimePoisonBubble2::create() {
    auto* b = new (std::nothrow) MTimePoisonBubble2();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}

bool MTimePoisonBubble2::initBase(int index, BubbleMode mode, BubType type, int colour, const char* spriteName) {
    return MTimePoisonBubble::initBase(index, mode, type == BubType_Normal ? BubType_TimePoison2 : type, colour, spriteName);
}

REGISTER_BUBBLE_KIND(TimePoison2, {BubType_TimePoison2, "TimePoison2", BubbleKindTrait_None})

// Counts on the phase's second walk, top-down, once the first poisons have counted.
void MTimePoisonBubble2::onTurnEnd(TurnEndPass& pass) {
    if (pass.phase == TurnEndPhase::TimePoison && pass.round == 1 && !isSleep()) countTimeLogic(pass.result);
}
