#include "components/Bubbles/MRocketBuddy.h"

#include <new>

#include "core/board/BubbleKindRegistry.h"
#include "core/board/MBubLoader.h"

MRocketBuddy* MRocketBuddy::create() {
    auto* b = new (std::nothrow) MRocketBuddy();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}

bool MRocketBuddy::initBase(int index, BubbleMode mode, BubType type, int colour, const char* spriteName) {
    return MBuddyBubble::initBase(index, mode, type == BubType_Normal ? BubType_RocketBuddy : type, colour, spriteName);
}

// ---- registration ----------------------------------------------------------------------

namespace {
MBubble* createRocketBuddy(const BubbleLoadArgs& args) {
    return args.setUp(MRocketBuddy::create(), BubbleMode_Sprite, BubType_Normal, args.colourOrPool());
}
}  // namespace

REGISTER_BUBBLE_KIND(RocketBuddy,
                     {BubType_RocketBuddy, "RocketBuddy", BubbleKindTrait_None, &createRocketBuddy})
