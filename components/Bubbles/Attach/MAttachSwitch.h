#pragma once
// The switch: a bubble switched off takes part in no chain.
#include "components/Bubbles/Attach/MAttach.h"

class MAttachSwitch : public MAttach {
public:
    static MAttachSwitch* create();
    AttachType getAttachType() const override { return AttachType_Switch; }
    bool isSwitchOn() const { return _on; }
    void setSwitchOn(bool on) { _on = on; }
    // Flips the switch; answers its end time.
    virtual float changeSwitchState(float start) {
        _on = !_on;
        return start;
    }
    // Flips on a bubble that is not frozen and did not change state this turn.
    void onTurnEnd(MBubble& bubble, TurnEndPass& pass) override;

protected:
    MAttachSwitch() = default;

    bool _on = false;
};
