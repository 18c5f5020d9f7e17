/*
 * Breaks the frozen buddy and puts a plain bubble in its cell. onChainPop stores the colour and
 * the delay and hands over to putBubbleForNextIdDelay; putBubbleForNextId then reads both, fills
 * the cell and plays the break.
 */
#include "components/Bubbles/MIceBuddy.h"

#include <new>

#include "CoreFunc.h"
#include "Sound.h"
#include "components/Bubbles/KindItemLook.h"
#include "core/board/BubbleKindRegistry.h"
#include "core/board/MBubLoader.h"
#include "core/board/MBubbleMng.h"
#include "engine/base/WeakRef.h"
#include "extesions/AnimationController.h"

namespace {
constexpr KindItemLook kLook{"ball_3k_115", "1"};
}  // namespace

MIceBuddy* MIceBuddy::create() {
    auto* b = new (std::nothrow) MIceBuddy();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}

bool MIceBuddy::initBase(int index, BubbleMode, BubType, int colour, const char*) {
    // When the base refuses, the look is not put on and the failure is passed up.
    if (!MBubble::initBase(index, BubbleMode_Item, BubType_IceBuddy, colour)) return false;
    setKindItemLook(*this, kLook);
    return true;
}

float MIceBuddy::onChainPop(ChainPop& pop) {
    // Id and delay must both be stored before putBubbleForNextIdDelay is called. Of this id
    // putBubbleForNextId uses only the colour, so the new bubble does not depend on the kind given
    // here.
    setNextId(BubType_Buddy, pop.colour);
    setNextIdDelayTime(pop.running);
    putBubbleForNextIdDelay();
    return pop.running;
}

void MIceBuddy::putBubbleForNextId() {
    // Without a pending id the cell gets no new bubble, but the break below is still seen and
    // heard.
    if (isNextIdPending()) {
        if (MBubble* next = MBubble::create(getIndex(), getNextId().color)) {
            next->setIsValidateBubble(true);
            MBubbleMng::getInstance()->putBubbleInGrid(next, gridLocation(), true);
            // With a delay of 0 the new bubble is validated through a zero delay instead of inside
            // this call; with 0.2 it is placed and not validated here. The weak reference covers a
            // bubble that is gone before the callback runs.
            if (getNextIdDelayTime() == 0.f) {
                engine::WeakRef<MBubble> held(next);
                CoreFunc::delayNodeFunction(
                    [held] {
                        if (MBubble* b = held.get()) b->validate(0.f, false);
                    },
                    next, 0.f);
            }
        }
    }
    explodeEffect();
    explodeEffect_attach();
}

void MIceBuddy::explodeEffect() {
    Sound::shared()->playSoundEffect("_SFX_Ice.mp3", false, 500);
    AnimationController::getInstance()->playBubbleAnimation("ef_ball_3k_130", "open", getPosition(), false);
}

void MIceBuddy::cache() {
    AnimationController::getInstance()->cacheAnimation("ef_ball_3k_130");
}

void MIceBuddy::playEnterAnim() {
    replayKindItemLook(*this, kLook);
}

// ---- registration ----------------------------------------------------------------------

namespace {
MBubble* createIceBuddy(const BubbleLoadArgs& args) {
    return args.setUp(MIceBuddy::create(), BubbleMode_Item, BubType_IceBuddy, 0);
}
}  // namespace

REGISTER_BUBBLE_KIND(IceBuddy,
                     {BubType_IceBuddy, "IceBuddy", BubbleKindTrait_PopsWithNeighbour, &createIceBuddy})
