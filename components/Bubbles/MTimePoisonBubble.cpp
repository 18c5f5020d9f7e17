#include "components/Bubbles/MTimePoisonBubble.h"

#include <new>

#include "core/board/BubbleKindRegistry.h"
#include "core/board/MBubLoader.h"

MTimePoisonBubble* MTimePoisonBubble::create() {
    auto* b = new (std::nothrow) MTimePoisonBubble();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}

bool MTimePoisonBubble::initBase(int index, BubbleMode, BubType, int colour, const char*) {
    return MBigBubble::initBase(index, BubbleMode_Item, BubType_TimePoison, colour, nullptr);
}

void MTimePoisonBubble::updateLife(float delay) {
    if (_life <= 0 || !isUsable()) return;
    if (--_life == 0) explode(delay);
}

// Counts down bottom-up; one out of range ends the walk; each count starts when the last ends.
void MTimePoisonBubble::onTurnEnd(TurnEndPass& pass) {
    if (pass.phase != TurnEndPhase::TimePoison || pass.round != 0) return;
    if (isOutOfRange()) {
        pass.stop = true;
        return;
    }
    pass.result = countTimeLogic(pass.result);
}

float MTimePoisonBubble::onChainPop(ChainPop& pop) {
    setNextIdDelayTime(pop.running);
    setIsCount(false);
    return -1.f;
}

// ---- registration ----------------------------------------------------------------------

namespace {
MBubble* createTimePoison(const BubbleLoadArgs& args) {
    auto* bubble = args.setUp(MTimePoisonBubble::create(), BubbleMode_Item, BubType_TimePoison, 0);
    if (bubble) bubble->initAroundBubble3(args.index);
    return bubble;
}
}  // namespace

REGISTER_BUBBLE_KIND(TimePoison,
                     {BubType_TimePoison, "TimePoison", BubbleKindTrait_PopsWithNeighbour, &createTimePoison})
