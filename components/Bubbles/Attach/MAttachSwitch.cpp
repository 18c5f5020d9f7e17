/*
 * Draws a cage round a bubble and keeps its on/off state in _on, which the holder reads through
 * holdsBubbleOff() and onBlast(). prepareSwitch() sets the state on loading, the turn-end pass
 * flips it, and explode() breaks the cage after a delay. A flip changes _on at once while picture
 * and sound wait, so code asking during the delay already gets the new state.
 */
#include "components/Bubbles/Attach/MAttachSwitch.h"

#include <new>

#include "CoreFunc.h"
#include "Sound.h"
#include "common/support/spine/QCoreSpine.h"
#include "components/Bubbles/Attach/AttachSteps.h"
#include "components/Bubbles/Attach/MAttachRegistry.h"
#include "components/Bubbles/Attach/MBubbleAttach.h"
#include "components/Bubbles/MRocketBuddy.h"
#include "core/board/MBubble.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "extesions/CreateBubbleItem.h"

MAttachSwitch* MAttachSwitch::create() {
    auto* attach = new (std::nothrow) MAttachSwitch();
    return attach ? engine::finishCreate(attach, attach->engine::Node::init()) : nullptr;
}

bool MAttachSwitch::init(int value) {
    _spine = makeSpine("spine_switch", true);
    addToLayer(_spine, value, false);
    return true;
}

float MAttachSwitch::bubbleScale() const {
    return MBubbleAttach::kSwitchBubbleScale;
}

void MAttachSwitch::setSwitchState(bool on) {
    _on = on;
    if (_spine) _spine->play(on ? "normal_o" : "normal_c", false, 0);
}

float MAttachSwitch::changeSwitchState(float delay) {
    MBubble* bubble = getMaster();
    if (bubble && MRocketBuddy::isTargeted(bubble)) return delay;
    const bool wasOn = _on;
    _on = !_on;
    // The bubble may be gone when the delay ends; get() then gives null and only the sound is left
    // out.
    engine::WeakRef<MBubble> master(bubble);
    QCoreSpine* spine = _spine;
    if (AttachSteps* steps = AttachSteps::create()) {
        steps->wait(delay)->call([spine, wasOn, master] {
            // Uses the state from before the flip, since _on has already changed: a switch that
            // was on plays "open2close".
            if (spine) spine->play(wasOn ? "open2close" : "close2open", false, 0);
            MBubble* b = master.get();
            if (b && b->isScreenIn()) Sound::shared()->playSoundEffect("sg_onoff.mp3", false, 100);
        });
        runAction(steps);
    }
    return delay;
}

void MAttachSwitch::onSpit(MBubble&, bool right) {
    if (!_spine) return;
    const char* name = _on ? (right ? "spit_c_r" : "spit_c_l") : (right ? "spit_o_r" : "spit_o_l");
    _spine->play(name, false, 0);
}

void MAttachSwitch::onTurnEnd(MBubble& bubble, TurnEndPass& pass) {
    if (pass.phase != TurnEndPhase::Switch || bubble.hasAttachTrait(AttachTrait_Freezes) || bubble.isChangeState())
        return;
    changeSwitchState(pass.start);
}

float MAttachSwitch::explode(float delay) {
    // Off the scene there is no layer to break on, so neither effect nor sound is scheduled.
    if (!getParent()) return delay;
    QCoreSpine* spine = _spine;
    // deleteAttach() has already erased this attachment when it calls explode(), so the parent
    // layer's reference is what carries it through the delay.
    CoreFunc::delayNodeFunction(
        [this, spine] {
            // Read again here because the attachment may have changed layers, or lost its parent,
            // during the wait.
            engine::Node* layer = getParent();
            if (CreateBubbleItem* effect =
                    layer ? CreateBubbleItem::loadFromCCBI("ef_ball_switch") : nullptr) {
                // The effect gets the same parent as the cage, so the position needs no
                // conversion.
                effect->setPosition(getPosition());
                layer->addChild(effect);
                effect->playAnim("132", nullptr, true);
            }
            if (spine && layer) {
                // The cage's last animation outlives the attachment.
                CoreFunc::toOtherLayer(spine, layer, getLocalZOrder());
                spine->playSpineAnim("dead", nullptr, true);
            }
            // The skeleton has been handed to the layer, so later calls on this attachment must
            // not reach it.
            _spine = nullptr;
            Sound::shared()->playSoundEffect("sg_switch_dead.mp3", false, 100);
            // Must stay last: it may drop the final reference and destroy this object.
            removeFromParent();
        },
        this, delay);
    return delay;
}

namespace {
// Code 3 loads the switch on, 4 off.
void prepareSwitch(MAttach& attach, LoadType code) {
    // The cast holds because both load codes registered with this step make AttachType_Switch.
    static_cast<MAttachSwitch&>(attach).setSwitchState(code == LoadType_SwitchOn);
}
}  // namespace

REGISTER_ATTACH(Switch, {AttachType_Switch, "Switch", &createAttachOf<MAttachSwitch>, AttachTrait_Toggles})
REGISTER_ATTACH_LOAD_CODE(SwitchOn, {LoadType_SwitchOn, AttachType_Switch, &prepareSwitch})
REGISTER_ATTACH_LOAD_CODE(SwitchOff, {LoadType_SwitchOff, AttachType_Switch, &prepareSwitch})
