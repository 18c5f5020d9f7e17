#include "components/Bubbles/Attach/MAttachSwitch.h"

#include <new>

#include "components/Bubbles/Attach/MAttachRegistry.h"
#include "core/board/MBubble.h"

MAttachSwitch* MAttachSwitch::create() {
    auto* attach = new (std::nothrow) MAttachSwitch();
    return attach ? engine::finishCreate(attach, attach->init()) : nullptr;
}

void MAttachSwitch::onTurnEnd(MBubble& bubble, TurnEndPass& pass) {
    if (pass.phase != TurnEndPhase::Switch || bubble.isAttach(AttachType_Frozen) || bubble.isChangeState())
        return;
    changeSwitchState(pass.start);
}

// ---- registration ----------------------------------------------------------------------

namespace {
MAttach* createSwitch() {
    return MAttachSwitch::create();
}
// Code 3 loads the switch on, 4 off.
void prepareSwitch(MAttach& attach, LoadType code) {
    static_cast<MAttachSwitch&>(attach).setSwitchOn(code == LoadType_SwitchOn);
}
}  // namespace

REGISTER_ATTACH(Switch, {AttachType_Switch, "Switch", &createSwitch})
REGISTER_ATTACH_LOAD_CODE(SwitchOn, {LoadType_SwitchOn, AttachType_Switch, &prepareSwitch})
REGISTER_ATTACH_LOAD_CODE(SwitchOff, {LoadType_SwitchOff, AttachType_Switch, &prepareSwitch})
