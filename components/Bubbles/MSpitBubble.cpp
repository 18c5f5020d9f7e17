#include "components/Bubbles/MSpitBubble.h"

#include <new>

#include "Sound.h"
#include "core/board/BubbleKindRegistry.h"
#include "core/board/MBubLoader.h"

MSpitBubble* MSpitBubble::create() {
    auto* b = new (std::nothrow) MSpitBubble();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}

void MSpitBubble::initWithDirection(int direction) {
    _direction = direction;
    setBubType(direction == 1 ? BubType_SpitD1 : BubType_Spit);
}

namespace {
void playSpitSound(TurnEndPass& pass) {
    Sound::shared()->playSoundEffectForDelay(pass.start, "sg_1300.mp3", 0);
}
}  // namespace

// One sound for every spitter that spat.
void MSpitBubble::onTurnEnd(TurnEndPass& pass) {
    if (pass.phase != TurnEndPhase::Spit) return;
    const float e = spitBubble(getBubType() == BubType_Spit ? 0 : 1, pass.start);
    if (e <= pass.start) return;
    pass.take(e);
    pass.finishWith(&playSpitSound);
}

// ---- registration ----------------------------------------------------------------------

namespace {
// Kind 125 spits in direction 1; a coloured 216 row in direction 0; a
// colourless 216 row draws its direction and leaves its colour to the recorder.
MBubble* createSpit(const BubbleLoadArgs& args) {
    const bool fixed = args.kind == BubType_SpitD1;
    int direction = fixed ? 1 : 0;
    int colour = 0;
    if (fixed || args.rowColour) {
        colour = args.colourOrPool();
    } else {
        colour = args.recorded(0);
        direction = args.drawDirection(2);
    }
    auto* spit = args.setUp(MSpitBubble::create(), BubbleMode_Sprite, BubType_Normal, colour);
    if (spit) spit->initWithDirection(direction);
    return spit;
}
}  // namespace

REGISTER_BUBBLE_KIND(Spit, {BubType_Spit, "Spit", BubbleKindTrait_None, &createSpit})
REGISTER_BUBBLE_KIND(SpitD1, {BubType_SpitD1, "SpitD1", BubbleKindTrait_None, &createSpit})
