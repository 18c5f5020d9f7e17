/*
 * Carries the pumpkin through set-up, hits, pops and falls. The pop and fall entry points first
 * break the planks whose numbers were gathered in _planks, then hand over to MBubble for the rest.
 * The visual hooks work on timers instead: they return the delay at once and finish in callbacks
 * that hold a WeakRef, so a bubble that has gone by then is left alone. The factory at the end is
 * registered under BubType_WoodenFrame.
 */
#include "components/Bubbles/MWoodenFrameBubble.h"

#include <cstdio>
#include <cstdlib>
#include <new>

#include "CoreFunc.h"
#include "Sound.h"
#include "components/ScreenRecord/LevelRandom.h"
#include "core/board/BubbleKindRegistry.h"
#include "core/board/MBubLoader.h"
#include "core/board/MBubbleMng.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/WeakRef.h"
#include "extesions/AnimationController.h"
#include "spine/QCoreSpine.h"

bool MWoodenFrameBubble::initBase(int index, BubbleMode, BubType, int colour, const char*) {
    // The mode and type passed in are ignored, which is why create() can pass sprite and normal
    // and still get a wooden frame. A skeleton that cannot be created does not fail the set-up.
    if (!MBubble::initBase(index, BubbleMode_Spine, BubType_WoodenFrame, colour)) return false;
    if (QCoreSpine* spine = QCoreSpine::createSpineBubble("spine_pumpkin", 1.f)) setItemSpine(spine);
    return true;
}

MWoodenFrameBubble* MWoodenFrameBubble::create(int index) {
    auto* b = new (std::nothrow) MWoodenFrameBubble();
    if (!b) return nullptr;
    return engine::finishCreate(b, b->init() && b->initBase(index, BubbleMode_Sprite, BubType_Normal, 0));
}

void MWoodenFrameBubble::addWoodenFrame(int number, int end) {
    (void)end;
    _planks.push_back(number);
}

void MWoodenFrameBubble::breakPlanks() {
    std::vector<int> planks;
    // Swapping empties the member before the manager is called, so a re-entrant or later exit, say
    // explode() followed by drop(), finds no planks left to destroy a second time.
    planks.swap(_planks);
    for (int number : planks) MBubbleMng::getInstance()->destroyWoodenFrame(number);
}

float MWoodenFrameBubble::onStriked(MBubble* shot) {
    // The shot is used up beside the pumpkin and reports success when it settles.
    if (shot) shot->setShootComboState(BubbleComboState_Effective);
    // A frame that is frozen, already exploding or waiting to explode stays as it is, yet the shot
    // has been marked effective all the same.
    if (!isExplode() && isWaitExplode() == 0 && !isAttach(AttachType_Frozen)) explode(0.f);
    return 0.f;
}

float MWoodenFrameBubble::explode(float delay) {
    breakPlanks();
    return MBubble::explode(delay);
}

float MWoodenFrameBubble::forceExplode(float delay) {
    breakPlanks();
    return MBubble::forceExplode(delay);
}

float MWoodenFrameBubble::drop(float delay) {
    breakPlanks();
    return MBubble::drop(delay);
}

float MWoodenFrameBubble::drop_ghost(float delay) {
    breakPlanks();
    return MBubble::drop_ghost(delay);
}

float MWoodenFrameBubble::amx_disappear(float delay) {
    engine::Node* breaker = engine::Node::create();
    addChild(breaker);
    engine::WeakRef<MWoodenFrameBubble> self(this);
    auto start = engine::CallFunc::create([self] {
        MWoodenFrameBubble* b = self.get();
        if (!b) return;
        b->popAttachments(AttachPop::Vanish);
        // The draw plus 1 picks explode_1 to explode_3; nine characters and the terminator fit in
        // 16.
        char name[16];
        std::snprintf(name, sizeof name, "explode_%d",
                      LevelRandom::getInstance()->below(LevelRandomUse_FrameBreak, 3) + 1);
        // Stays 0 without a skeleton, so the clean-up below is then scheduled with no wait.
        float length = 0.f;
        if (QCoreSpine* spine = b->getItemSpine()) {
            spine->play(name, false);
            length = spine->getAnimDuration(name);
        }
        Sound::shared()->playSoundEffect("sg_ball_178.mp3", false, 100);
        AnimationController::getInstance()->playBubbleAnimation("ef_ball_pumpkin", "132", b->getPosition(),
                                                                false);
        CoreFunc::delayNodeFunction(
            [self] {
                if (MWoodenFrameBubble* done = self.get()) {
                    done->removeItemSpine();
                    done->removeFromParent();
                }
            },
            b, length);
    });
    // A negative delay waits 0 seconds here, though the caller still gets back the value it
    // passed.
    breaker->runAction(engine::Sequence::create(engine::DelayTime::create(delay > 0.f ? delay : 0.f), start));
    return delay;
}

float MWoodenFrameBubble::dropEffectStart(float delay) {
    engine::WeakRef<MWoodenFrameBubble> self(this);
    CoreFunc::delayNodeFunction(
        [self] {
            // The qualified call skips virtual dispatch; a plain call would re-enter this override
            // and schedule itself again. It passes 0 because the delay has already been waited
            // out.
            if (MWoodenFrameBubble* b = self.get()) b->MBubble::dropEffectStart(0.f);
        },
        this, delay);
    return delay;
}

float MWoodenFrameBubble::dropEffectStart_ghost(float delay) {
    engine::WeakRef<MWoodenFrameBubble> self(this);
    CoreFunc::delayNodeFunction(
        [self] {
            if (MWoodenFrameBubble* b = self.get()) b->removeFromParent();
        },
        this, delay);
    return delay;
}

// ---- registration ----------------------------------------------------------------------

namespace {
MBubble* createWoodenFrame(const BubbleLoadArgs& args) {
    return MWoodenFrameBubble::create(args.index);
}
}  // namespace

REGISTER_BUBBLE_KIND(WoodenFrame,
                     {BubType_WoodenFrame, "WoodenFrame",
                      BubbleKindTrait_MakesShotWait | BubbleKindTrait_ShownByCollectTip, &createWoodenFrame})
