#include "components/Bubbles/MRandColorBubble.h"

#include <cstdlib>
#include <new>
#include <vector>

#include "components/ScreenRecord/ScreenRecordController.h"
#include "core/board/BubbleCore.h"
#include "core/board/BubbleKindRegistry.h"
#include "core/board/MBubLoader.h"
#include "core/board/MBubbleMng.h"

MRandColorBubble* MRandColorBubble::create() {
    auto* b = new (std::nothrow) MRandColorBubble();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}

bool MRandColorBubble::initBase(int index, BubbleMode mode, BubType type, int colour, const char* spriteName) {
    return MBubble::initBase(index, mode, type == BubType_Normal ? BubType_RandColor : type, colour, spriteName);
}

// An awake one in view takes one of the colours of the awake usable bubbles,
// drawn through the recorder; none when the board has no colour.
void MRandColorBubble::onTurnEnd(TurnEndPass& pass) {
    if (pass.phase != TurnEndPhase::RandColor || !isUsable() || isSleep() || !isViewScreenIn()) return;
    if (!pass.valuesReady) {
        int colours = 0;
        for (const auto& entry : MBubbleMng::getInstance()->getBubbleMap())
            if (entry.second && entry.second->isUsable() && !entry.second->isSleep())
                colours |= entry.second->getBubColor();
        std::vector<BubColor> list;
        BubbleCore::getColors(colours, list);
        pass.values.assign(list.begin(), list.end());
        pass.valuesReady = true;
    }
    if (pass.values.empty()) return;
    const int colour = ScreenRecordController::getInstance()->draw(RecordDraw_NormalColor, [&pass] {
        return pass.values[static_cast<size_t>(rand()) % pass.values.size()];
    });
    pass.take(switchColor(colour, true, pass.start));
}

// ---- registration ----------------------------------------------------------------------

namespace {
MBubble* createRandColor(const BubbleLoadArgs& args) {
    return args.setUp(MRandColorBubble::create(), BubbleMode_Sprite, BubType_Normal, 0);
}
}  // namespace

REGISTER_BUBBLE_KIND(RandColor, {BubType_RandColor, "RandColor", BubbleKindTrait_None, &createRandColor})
