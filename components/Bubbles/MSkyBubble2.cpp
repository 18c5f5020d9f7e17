/*
 * Pops the bubble as soon as a shot strikes it and shows one effect, placed by board position for
 * a pop and by screen position for a drop. The same look constant serves the first set-up and the
 * replay, so both show one picture. The factory at the end fixes mode, type and colour 0 for the
 * loader.
 */
#include "components/Bubbles/MSkyBubble2.h"

#include <new>

#include "components/Bubbles/KindItemLook.h"
#include "core/board/BubbleKindRegistry.h"
#include "core/board/MBubLoader.h"
#include "extesions/AnimationController.h"

namespace {
constexpr KindItemLook kLook{"ball_3k_208", "1"};
}  // namespace

MSkyBubble2* MSkyBubble2::create() {
    auto* b = new (std::nothrow) MSkyBubble2();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}

bool MSkyBubble2::initBase(int index, BubbleMode, BubType, int colour, const char*) {
    if (!MBubble::initBase(index, BubbleMode_Item, BubType_Sky, colour)) return false;
    setKindItemLook(*this, kLook);
    return true;
}

float MSkyBubble2::onStriked(MBubble*) {
    // The 0.2 s is added to the end time explode answers: an end at 0.5 gives 0.7.
    return explode(0.f) + 0.2f;
}

void MSkyBubble2::explodeEffect() {
    AnimationController::getInstance()->playBubbleAnimation("ef_ball_3k_208", "open", getPosition(), false);
}

void MSkyBubble2::dropExplodeEffect() {
    AnimationController::getInstance()->playScreenAnimation("ef_ball_3k_208", "open", getScreenPosition(),
                                                            false);
}

void MSkyBubble2::playEnterAnim() {
    replayKindItemLook(*this, kLook);
}

// ---- registration ----------------------------------------------------------------------

namespace {
MBubble* createSky(const BubbleLoadArgs& args) {
    return args.setUp(MSkyBubble2::create(), BubbleMode_Item, BubType_Sky, 0);
}
}  // namespace

REGISTER_BUBBLE_KIND(Sky, {BubType_Sky, "Sky", BubbleKindTrait_HangsFromSky | BubbleKindTrait_MakesShotWait,
                           &createSky})
