#include "components/Bubbles/MPolluteBubble.h"

#include <new>

#include "core/board/BubbleKindRegistry.h"
#include "core/board/MBubLoader.h"

MPolluteBubble* MPolluteBubble::create() {
    auto* b = new (std::nothrow) MPolluteBubble();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}

bool MPolluteBubble::initBase(int index, BubbleMode mode, BubType type, int colour, const char* spriteName) {
    return MBubble::initBase(index, mode, type == BubType_Normal ? BubType_Plaster : type, colour, spriteName);
}

// ---- registration ----------------------------------------------------------------------

namespace {
// The plaster rows of the template table make this class.
MBubble* createPlaster(const BubbleLoadArgs& args) {
    return args.setUp(MPolluteBubble::create(), BubbleMode_Sprite, BubType_Normal, 0);
}
}  // namespace

REGISTER_BUBBLE_KIND(Plaster, {BubType_Plaster, "Plaster", BubbleKindTrait_None, &createPlaster})
REGISTER_BUBBLE_KIND(Pollute, {BubType_Pollute, "Pollute", BubbleKindTrait_None})
