/*
 * Shows the grass and blows it away with "dead", or "dead2" when a chain pops through it. Both
 * ways end in explodeQuick(), which runs the wait, the animation and the removal as one action on
 * the attachment itself. The hooks do nothing while another attachment covers the grass.
 */
#include "components/Bubbles/Attach/MAttachLeaves.h"

#include <new>

#include "Sound.h"
#include "common/support/spine/QCoreSpine.h"
#include "components/Bubbles/Attach/MAttachRegistry.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "components/Bubbles/Attach/MBubbleAttach.h"
#include "core/board/MBubble.h"

MAttachLeaves* MAttachLeaves::create() {
    auto* attach = new (std::nothrow) MAttachLeaves();
    return attach ? engine::finishCreate(attach, attach->engine::Node::init()) : nullptr;
}

bool MAttachLeaves::init(int value) {
    _spine = makeSpine("spine_grass", true);
    if (_spine) _spine->playRandom("normal_");
    addToLayer(_spine, value, false);
    return true;
}

float MAttachLeaves::explodeQuick(bool quick, float delay) {
    const char* animation = quick ? "dead2" : "dead";
    const float d = _spine ? _spine->getAnimDuration(animation) : 0.f;
    Sound::shared()->playSoundEffect("sg_leaves.mp3", false, 10);
    // Without a parent there is nothing to take off a layer, so only the sound plays.
    if (!getParent()) return delay;
    QCoreSpine* spine = _spine;
    // Drops a sequence from an earlier call, so that one cannot remove the node in the middle of
    // this animation.
    stopAllActions();
    runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::CallFunc::create([spine, animation] {
                                           if (spine) spine->play(animation, false);
                                       }),
                                       engine::DelayTime::create(d), engine::RemoveSelf::create()));
    // The animation's start, not its end: with a delay of 0.2 and a 0.5 second animation it
    // answers 0.2, and the node goes at 0.7.
    return delay;
}

bool MAttachLeaves::onStrike(MBubble&, float delay, bool covered) {
    if (covered) return false;
    leaveBubble(delay);
    return true;
}

float MAttachLeaves::chainPopDelay(MBubble& bubble, bool covered) const {
    return !covered && bubble.isScreenIn() ? MBubble::mLeavesDelay : 0.f;
}

void MAttachLeaves::onChainPop(MBubble&, const AttachChainPop& pop, bool covered) {
    if (covered) return;
    if (pop.origin) pop.origin->setWaitExplodeSec(pop.delay + pop.attachDelay);
    // Keeps this object alive while the holder gives up its entry; explodeQuick() still needs it.
    retain();
    // Forgets the entry directly, because deleteAttach() would call explode() and play the slower
    // "dead" instead.
    if (MBubbleAttach* holder = getBubbleAttach()) holder->setAttach(AttachType_Leaves, static_cast<MAttach*>(nullptr));
    explodeQuick(true, pop.delay);
    release();
}

REGISTER_ATTACH(Leaves, {AttachType_Leaves, "Leaves", &createAttachOf<MAttachLeaves>})
REGISTER_ATTACH_LOAD_CODE(Leaves, {LoadType_Leaves, AttachType_Leaves})
