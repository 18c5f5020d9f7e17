#include "components/Bubbles/MCoinBuddy.h"

#include <new>

#include "core/board/BubbleKindRegistry.h"
#include "core/board/MBubLoader.h"
#include "extesions/CreateBubbleItem.h"

MCoinBuddy* MCoinBuddy::create() {
    auto* b = new (std::nothrow) MCoinBuddy();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}

bool MCoinBuddy::initBase(int index, BubbleMode, BubType, int colour, const char*) {
    // The item is the picture: no buddy skeleton.
    if (!MBubble::initBase(index, BubbleMode_Item, BubType_CoinBuddy, colour)) return false;
    if (CreateBubbleItem* item = CreateBubbleItem::loadFromCCBI("ball_3k_136")) {
        item->playAnimInRange("normal");
        setItem(item);
    }
    return true;
}

void MCoinBuddy::playEnterAnim() {
    if (CreateBubbleItem* item = getItem()) item->playAnimInRange("normal");
}

// ---- registration ----------------------------------------------------------------------

namespace {
MBubble* createCoinBuddy(const BubbleLoadArgs& args) {
    return args.setUp(MCoinBuddy::create(), BubbleMode_Item, BubType_CoinBuddy, 0);
}
}  // namespace

REGISTER_BUBBLE_KIND(CoinBuddy,
                     {BubType_CoinBuddy, "CoinBuddy", BubbleKindTrait_SeenThroughByAim, &createCoinBuddy})
