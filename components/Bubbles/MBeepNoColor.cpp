#include "components/Bubbles/MBeepNoColor.h"

#include <new>

#include "core/board/BubbleKindRegistry.h"
#include "core/board/MBubLoader.h"

MBeepNoColor* MBeepNoColor::create() {
    auto* b = new (std::nothrow) MBeepNoColor();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}

// ---- registration ----------------------------------------------------------------------

namespace {
MBubble* createBeep(const BubbleLoadArgs& args) {
    return args.setUp(MBeepNoColor::create(), BubbleMode_Item, BubType_Beep, 0);
}
}  // namespace

REGISTER_BUBBLE_KIND(Beep, {BubType_Beep, "Beep", BubbleKindTrait_None, &createBeep})
