#include "components/Bubbles/MHang7Bubble.h"

#include <new>

#include "core/board/BubbleKindRegistry.h"
#include "core/board/MBubLoader.h"

MHang7Bubble* MHang7Bubble::create() {
    auto* b = new (std::nothrow) MHang7Bubble();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}

bool MHang7Bubble::initBase(int index, BubbleMode mode, BubType type, int colour, const char* spriteName) {
    return MBubble::initBase(index, mode, type == BubType_Normal ? BubType_Hang7 : type, colour, spriteName);
}

void MHang7Bubble::onTurnEnd(TurnEndPass& pass) {
    if (pass.phase == TurnEndPhase::Hang7) pass.take(updateAround(pass.start));
}

// ---- registration ----------------------------------------------------------------------

namespace {
MBubble* createHang7(const BubbleLoadArgs& args) {
    return args.setUp(MHang7Bubble::create(), BubbleMode_Sprite, BubType_Normal, args.colourOrPool());
}
}  // namespace

REGISTER_BUBBLE_KIND(Hang7, {BubType_Hang7, "Hang7", BubbleKindTrait_HangsFromSky, &createHang7})
