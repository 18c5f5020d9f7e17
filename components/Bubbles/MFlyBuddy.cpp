/*
 * A buddy that pops shortly after a shot lands beside it. Whatever mode and type are passed,
 * initBase sets its own, and the same look constant serves both set-up and replay, so the two
 * cannot drift apart.
 */
#include "components/Bubbles/MFlyBuddy.h"

#include <new>

#include "components/Bubbles/KindItemLook.h"
#include "core/board/BubbleKindRegistry.h"
#include "core/board/MBubLoader.h"
#include "core/board/MBubbleMng.h"
#include "extesions/AnimationController.h"

namespace {
constexpr KindItemLook kLook{"ball_3k_128", "normal", true};
}  // namespace

MFlyBuddy* MFlyBuddy::create() {
    auto* b = new (std::nothrow) MFlyBuddy();
    // Only init runs here; kind, cell and item come from initBase, which must follow.
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}

bool MFlyBuddy::initBase(int index, BubbleMode, BubType, int colour, const char*) {
    if (!MBubble::initBase(index, BubbleMode_Item, BubType_FlyBuddy, colour)) return false;
    setKindItemLook(*this, kLook);
    return true;
}

float MFlyBuddy::onStriked(MBubble*) {
    explode(0.1f);
    // Answers the delay before the pop, not the end time that explode returns.
    return 0.1f;
}

void MFlyBuddy::explodeEffect() {
    // The screen position is turned into a bubble-layer point before the effect is placed.
    AnimationController::getInstance()->playScreenAnimation(
        "ef_ball_3k_131", "0", MBubbleMng::getInstance()->worldPointToBubblePoint(getScreenPosition()),
        false);
}

void MFlyBuddy::playEnterAnim() {
    replayKindItemLook(*this, kLook);
}

// ---- registration ----------------------------------------------------------------------

namespace {
MBubble* createFlyBuddy(const BubbleLoadArgs& args) {
    return args.setUp(MFlyBuddy::create(), BubbleMode_Item, BubType_FlyBuddy, 0);
}
}  // namespace

REGISTER_BUBBLE_KIND(FlyBuddy, {BubType_FlyBuddy, "FlyBuddy", BubbleKindTrait_MakesShotWait, &createFlyBuddy})
