#include "components/Bubbles/MTaichiGeneratorBubble.h"

#include <cstdlib>
#include <new>

#include "core/board/BubbleKindRegistry.h"
#include "core/board/MBubLoader.h"

MTaichiGeneratorBubble* MTaichiGeneratorBubble::create() {
    auto* b = new (std::nothrow) MTaichiGeneratorBubble();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}

namespace {
// Each generator in walking order takes one of the targets at random.
void generateOnTargets(TurnEndPass& pass) {
    for (MBubble* b : pass.kept) {
        if (pass.targets.empty()) break;
        const size_t i = static_cast<size_t>(rand()) % pass.targets.size();
        MBubble* target = pass.targets[i];
        pass.targets.erase(pass.targets.begin() + static_cast<long>(i));
        pass.take(static_cast<MTaichiGeneratorBubble*>(b)->generatBubble(pass.start, target));
    }
}
}  // namespace

// An awake generator in range turns a plain bubble on screen (the targets the walk collects).
void MTaichiGeneratorBubble::onTurnEnd(TurnEndPass& pass) {
    if (pass.phase != TurnEndPhase::Taichi || isSleep()) return;
    checkSleep(pass.start);
    if (isSleep() || isOutOfRange()) return;
    pass.kept.push_back(this);
    pass.finishWith(&generateOnTargets);
}

float MTaichiGeneratorBubble::onChainPop(ChainPop& pop) {
    setNextIdDelayTime(pop.running);
    onAroundBubbleExplode(pop.running);
    return -1.f;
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
