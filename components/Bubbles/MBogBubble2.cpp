#include "components/Bubbles/MBogBubble2.h"

#include <new>

#include "core/board/BubbleKindRegistry.h"
#include "core/board/MBubLoader.h"

MBogBubble2* MBogBubble2::create(int index, int flag) {
    auto* b = new (std::nothrow) MBogBubble2();
    if (!b) return nullptr;
    b->_flag = flag;
    return engine::finishCreate(b, b->init() && b->initBase(index, BubbleMode_Sprite, BubType_Bog2, 0));
}

float MBogBubble2::switchStatus(bool open, float start, bool) {
    if (_flag == 0) return start;
    _open = open;
    return start;
}

float MBogBubble2::swallowShot(MBubble& shot) {
    if (!isSwallow(shot.getBubType())) return -1.f;
    shot.beSwallowed();
    playAnim(&shot, shot.getBubColor());
    return 0.16666667f;
}

// An awake switching bog (mode 1) opens or closes every turn.
void MBogBubble2::onTurnEnd(TurnEndPass& pass) {
    if (pass.phase != TurnEndPhase::Bog2 || !isUsable() || isSleep() || getMode() == 0) return;
    pass.take(switchStatus(!getStatus(), pass.start, true));
}

// ---- registration ----------------------------------------------------------------------

namespace {
// Template 207 starts in mode 0, the others in mode 1; 206 starts closed.
MBubble* createBog2(const BubbleLoadArgs& args) {
    auto* bog = MBogBubble2::create(args.index, args.templateId == 207 ? 0 : 1);
    if (bog) bog->switchStatus(args.templateId != 206, 0.f, true);
    return bog;
}
}  // namespace

REGISTER_BUBBLE_KIND(Bog2, {BubType_Bog2, "Bog2", BubbleKindTrait_StandsBlast | BubbleKindTrait_NoRocketTarget, &createBog2})
