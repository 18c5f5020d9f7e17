#include "components/Bubbles/MMeteorBubble.h"

#include <new>

#include "core/board/BubbleKindRegistry.h"
#include "core/board/MBubLoader.h"

MMeteorBubble* MMeteorBubble::create() {
    auto* b = new (std::nothrow) MMeteorBubble();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}

bool MMeteorBubble::initBase(int index, BubbleMode mode, BubType type, int colour, const char* spriteName) {
    return MBubble::initBase(index, mode, type == BubType_Normal ? BubType_Meteor : type, colour, spriteName);
}

// ---- registration ----------------------------------------------------------------------

namespace {
MBubble* createMeteor(const BubbleLoadArgs& args) {
    return args.setUp(MMeteorBubble::create(), BubbleMode_Sprite, BubType_Normal, 0);
}
}  // namespace

REGISTER_BUBBLE_KIND(Meteor, {BubType_Meteor, "Meteor", BubbleKindTrait_None, &createMeteor})
