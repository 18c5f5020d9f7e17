#include "components/Bubbles/MTwoColorBubble.h"

#include <cstdlib>
#include <new>
#include <vector>

#include "components/ScreenRecord/ScreenRecordController.h"
#include "core/board/BubbleCore.h"
#include "core/board/BubbleKindRegistry.h"
#include "core/board/MBubLoader.h"
#include "core/gamedata/MMapData.h"

MTwoColorBubble* MTwoColorBubble::create(int index, int colours) {
    auto* b = new (std::nothrow) MTwoColorBubble();
    if (!b) return nullptr;
    return engine::finishCreate(b, b->init() && b->initBase(index, BubbleMode_Item, BubType_TwoColor, colours));
}

float MTwoColorBubble::onChainPop(ChainPop& pop) {
    explodeByColor(pop.colour, pop.running);
    return -1.f;
}

int MTwoColorBubble::chainColour() {
    std::vector<BubColor> bits;
    BubbleCore::getColors(_colour, bits);
    return bits.empty() ? _colour : bits[static_cast<size_t>(rand() % 2) % bits.size()];
}

// ---- registration ----------------------------------------------------------------------

namespace {
// A colourless row draws two of the level's colours, through the recorder.
MBubble* createTwoColor(const BubbleLoadArgs& args) {
    int colour = args.rowColour;
    if (!colour)
        colour = ScreenRecordController::getInstance()->draw(
            RecordDraw_NormalColor, [] { return MMapData::getInstance()->getLevelRandomColor(2); });
    return MTwoColorBubble::create(args.index, colour);
}
}  // namespace

REGISTER_BUBBLE_KIND(TwoColor, {BubType_TwoColor, "TwoColor", BubbleKindTrait_None, &createTwoColor})
