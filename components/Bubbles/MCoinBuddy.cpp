/*
 * Sets up a buddy drawn by an item instead of a skeleton, using one constant look both for the
 * first display and for the replay on entering.
 */
#include "components/Bubbles/MCoinBuddy.h"

#include <new>

#include "components/Bubbles/KindItemLook.h"
#include "core/board/BubbleKindRegistry.h"
#include "core/board/MBubLoader.h"

namespace {
constexpr KindItemLook kLook{"ball_3k_136", "normal", true};
}  // namespace

MCoinBuddy* MCoinBuddy::create() {
    auto* b = new (std::nothrow) MCoinBuddy();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}

// The mode, type and sprite name passed in are ignored. The look is applied only once the base has
// succeeded.
bool MCoinBuddy::initBase(int index, BubbleMode, BubType, int colour, const char*) {
    // The item is the picture: no buddy skeleton.
    if (!MBubble::initBase(index, BubbleMode_Item, BubType_CoinBuddy, colour)) return false;
    setKindItemLook(*this, kLook);
    return true;
}

void MCoinBuddy::playEnterAnim() {
    replayKindItemLook(*this, kLook);
}

// ---- registration ----------------------------------------------------------------------

namespace {
MBubble* createCoinBuddy(const BubbleLoadArgs& args) {
    // Unlike createBuddy, this takes no colour from the arguments: it is 0 whatever they hold.
    return args.setUp(MCoinBuddy::create(), BubbleMode_Item, BubType_CoinBuddy, 0);
}
}  // namespace

REGISTER_BUBBLE_KIND(CoinBuddy,
                     {BubType_CoinBuddy, "CoinBuddy", BubbleKindTrait_SeenThroughByAim, &createCoinBuddy})
