#include "components/Bubbles/MWoodenFrameBubble.h"

#include <new>

#include "core/board/BubbleKindRegistry.h"
#include "core/board/MBubLoader.h"
#include "core/board/MBubbleMng.h"

bool MWoodenFrameBubble::initBase(int index, BubbleMode mode, BubType type, int colour,
                                  const char* spriteName) {
    return MBubble::initBase(index, mode, type == BubType_Normal ? BubType_WoodenFrame : type, colour,
                             spriteName);
}

MWoodenFrameBubble* MWoodenFrameBubble::create(int index) {
    auto* b = new (std::nothrow) MWoodenFrameBubble();
    if (!b) return nullptr;
    return engine::finishCreate(b, b->init() && b->initBase(index, BubbleMode_Sprite, BubType_Normal, 0));
}

void MWoodenFrameBubble::addWoodenFrame(int number, int end) {
    (void)end;
    _planks.push_back(number);
}

void MWoodenFrameBubble::breakPlanks() {
    std::vector<int> planks;
    planks.swap(_planks);
    for (int number : planks) MBubbleMng::getInstance()->destroyWoodenFrame(number);
}

float MWoodenFrameBubble::explode(float delay) {
    breakPlanks();
    return MBubble::explode(delay);
}

float MWoodenFrameBubble::forceExplode(float delay) {
    breakPlanks();
    return MBubble::forceExplode(delay);
}

float MWoodenFrameBubble::drop(float delay) {
    breakPlanks();
    return MBubble::drop(delay);
}

float MWoodenFrameBubble::drop_ghost(float delay) {
    breakPlanks();
    return MBubble::drop_ghost(delay);
}

// ---- registration ----------------------------------------------------------------------

namespace {
MBubble* createWoodenFrame(const BubbleLoadArgs& args) {
    return MWoodenFrameBubble::create(args.index);
}
}  // namespace

REGISTER_BUBBLE_KIND(WoodenFrame,
                     {BubType_WoodenFrame, "WoodenFrame", BubbleKindTrait_MakesShotWait, &createWoodenFrame})
