#include "components/Bubbles/MCrossBubble.h"

#include <new>

#include "core/board/BubbleKindRegistry.h"
#include "core/board/MBubLoader.h"

MCrossBubble* MCrossBubble::create() {
    auto* b = new (std::nothrow) MCrossBubble();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}

bool MCrossBubble::initBase(int index, BubbleMode mode, BubType type, int colour, const char* spriteName) {
    return MBubble::initBase(index, mode, type == BubType_Normal ? BubType_Cross : type, colour, spriteName);
}

// ---- registration ----------------------------------------------------------------------

namespace {
MBubble* createCross(const BubbleLoadArgs& args) {
    return args.setUp(MCrossBubble::create(), BubbleMode_Sprite, BubType_Normal,
                      args.recorded(args.rowColour));
}
}  // namespace

REGISTER_BUBBLE_KIND(Cross, {BubType_Cross, "Cross", BubbleKindTrait_None, &createCross})
