#include "components/Bubbles/MCrossBubble.h"

#include <new>

#include "Sound.h"
#include "core/board/BubbleKindRegistry.h"
#include "core/board/MBubLoader.h"

MCrossBubble* MCrossBubble::create() {
    auto* b = new (std::nothrow) MCrossBubble();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}

bool MCrossBubble::initBase(int index, BubbleMode mode, BubType type, int colour, const char* spriteName) {
    return MBubble::initBase(index, mode, type == BubType_Normal ? BubType_Cross : type, colour, spriteName);
}

namespace {
void playCountSound(TurnEndPass& pass) {
    Sound::shared()->playSoundEffectForDelay(pass.result, "sg_1260_count.mp3", 0);
}
}  // namespace

// Counts within its range unless frozen; one sound for every cross that counted.
void MCrossBubble::onTurnEnd(TurnEndPass& pass) {
    if (pass.phase != TurnEndPhase::TimePoison || pass.round != 0) return;
    if (!isOutOfRange() && !isAttach(AttachType_Frozen) && countLogic(pass.result))
        pass.finishWith(&playCountSound);
}

// ---- registration ----------------------------------------------------------------------

namespace {
MBubble* createCross(const BubbleLoadArgs& args) {
    return args.setUp(MCrossBubble::create(), BubbleMode_Sprite, BubType_Normal,
                      args.recorded(args.rowColour));
}
}  // namespace

REGISTER_BUBBLE_KIND(Cross, {BubType_Cross, "Cross", BubbleKindTrait_None, &createCross})
