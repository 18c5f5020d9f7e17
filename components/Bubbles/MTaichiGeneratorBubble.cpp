#include "components/Bubbles/MTaichiGeneratorBubble.h"

#include <new>

#include "core/board/BubbleKindRegistry.h"
#include "core/board/MBubLoader.h"

MTaichiGeneratorBubble* MTaichiGeneratorBubble::create() {
    auto* b = new (std::nothrow) MTaichiGeneratorBubble();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}

// ---- registration ----------------------------------------------------------------------

namespace {
MBubble* createTaichiGenerator(const BubbleLoadArgs& args) {
    auto* bubble = args.setUp(MTaichiGeneratorBubble::create(), BubbleMode_Spine, BubType_TaichiGenerator, 0);
    if (bubble) bubble->initAroundBubble3(args.index);
    return bubble;
}
}  // namespace

REGISTER_BUBBLE_KIND(TaichiGenerator, {BubType_TaichiGenerator, "TaichiGenerator",
                                       BubbleKindTrait_PopsWithNeighbour, &createTaichiGenerator})

void MTaichiGeneratorBubble::onBeingHit(float delay) {
    if (_hits < kMaxHits) ++_hits;
    onAroundBubbleExplode(delay);
}
