#include "components/Bubbles/MOneStepSwitch.h"

#include <new>

#include "core/board/BubbleKindRegistry.h"
#include "core/board/MBubLoader.h"

MOneStepSwitch* MOneStepSwitch::create() {
    auto* b = new (std::nothrow) MOneStepSwitch();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}

bool MOneStepSwitch::initBase(int index, BubbleMode mode, BubType type, int colour, const char* spriteName) {
    return MBubble::initBase(index, mode, type == BubType_Normal ? BubType_OneStepSwitch : type, colour, spriteName);
}

void MOneStepSwitch::onTurnEnd(TurnEndPass& pass) {
    if (pass.phase == TurnEndPhase::OneStepSwitch && isUsable() && !isSleep())
        pass.take(switchStep(pass.start));
}

// ---- registration ----------------------------------------------------------------------

namespace {
MBubble* createOneStepSwitch(const BubbleLoadArgs& args) {
    auto* bubble = args.setUp(MOneStepSwitch::create(), BubbleMode_Sprite, BubType_Normal, 0);
    // Template 1406 counts down, the others up.
    if (bubble) bubble->setStepNum(args.templateId == 1406 ? -1 : 1);
    return bubble;
}
}  // namespace

REGISTER_BUBBLE_KIND(OneStepSwitch,
                     {BubType_OneStepSwitch, "OneStepSwitch", BubbleKindTrait_None, &createOneStepSwitch})
