/*
 * Shows a shield on a bubble and breaks it, after a delay, when a chain pops through that bubble.
 * explode only schedules the break on the node's own actions and answers at once with the time at
 * which it will be over, so callers can line up what follows.
 */
#include "components/Bubbles/Attach/MAttachCane.h"

#include <new>

#include "CoreFunc.h"
#include "Sound.h"
#include "extesions/CreateBubbleItem.h"
#include "common/support/spine/QCoreSpine.h"
#include "components/Bubbles/Attach/MAttachRegistry.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "extesions/AnimationController.h"

MAttachCane* MAttachCane::create() {
    auto* attach = new (std::nothrow) MAttachCane();
    return attach ? engine::finishCreate(attach, attach->engine::Node::init()) : nullptr;
}

bool MAttachCane::init(int value) {
    _spine = makeSpine("spine_shield", true);
    if (_spine) _spine->play("normal", false);
    addToLayer(_spine, value, false);
    return true;
}

float MAttachCane::explode(float delay) {
    GameModelController::getInstance()->addEliminateNumStatistics(1.f);
    // Only the length of "dead" is used, as the wait before removal: with a delay of 0.2 and a
    // length of 0.5 the answer is 0.7. Without a skeleton it counts as 0.
    const float dead = _spine ? _spine->getAnimDuration("dead") : 0.f;
    if (!getParent()) return delay + dead;
    QCoreSpine* spine = _spine;
    auto breakUp = engine::CallFunc::create([this, spine] {
        if (spine) spine->setVisible(false);
        Sound::shared()->playSoundEffect("sg_shield_dead.mp3", false, 100);
        engine::Node* holder = AnimationController::getInstance()->getAnimationNode();
        if (!holder) return;
        // The effect hangs in the animation layer, not under the shield, so it can play for its
        // own 3 seconds after the shield is gone.
        if (CreateBubbleItem* effect = CreateBubbleItem::loadFromCCBI("ef_shield_par")) {
            effect->setPosition(holder->convertToNodeSpace(CoreFunc::getWorldPosition(this)));
            holder->addChild(effect);
            effect->runAction(engine::Sequence::create(engine::DelayTime::create(3.f), engine::RemoveSelf::create()));
        }
    });
    stopAllActions();
    runAction(engine::Sequence::create(engine::DelayTime::create(delay), breakUp, engine::DelayTime::create(dead),
                                       engine::Hide::create(), engine::RemoveSelf::create()));
    return delay + dead;
}

void MAttachCane::onChainPop(MBubble&, const AttachChainPop& pop, bool) {
    leaveBubble(pop.running);
}

REGISTER_ATTACH(Cane, {AttachType_Cane, "Cane", &createAttachOf<MAttachCane>, AttachTrait_Shields})
REGISTER_ATTACH_LOAD_CODE(Cane, {LoadType_Cane, AttachType_Cane})
