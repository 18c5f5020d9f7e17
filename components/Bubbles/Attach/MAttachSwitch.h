#pragma once
// The on/off cage: while off, its bubble is out of play (no match, no chain,
// no strike). Every switch flips once per shot in the turn-end pass.
#include "components/Bubbles/Attach/MAttach.h"

class MAttachSwitch : public MAttach {
public:
    static MAttachSwitch* create();
    AttachType getAttachType() const override { return AttachType_Switch; }
    bool init(int value) override;
    bool isSwitchOn() const { return _on; }
    bool holdsBubbleOff() const override { return !_on; }
    // Its bubble shrinks inside the cage.
    float bubbleScale() const override;
    // Stores the state and shows it ("normal_o" on, "normal_c" off).
    void setSwitchState(bool on);
    // The turn's flip: the state changes at once, the picture after delay;
    // nothing while a rocket aims at the bubble. Answers delay.
    virtual float changeSwitchState(float delay);
    // Flips on a bubble that is not frozen and did not change state this turn.
    void onTurnEnd(MBubble& bubble, TurnEndPass& pass) override;
    unsigned turnEndPhases() const override { return phaseBit(TurnEndPhase::Switch); }
    // Its spitter spits: on, "spit_c_r" or "spit_c_l" once; off, "spit_o_r" or "spit_o_l".
    void onSpit(MBubble& bubble, bool right) override;
    // The cage breaks after delay; answers delay.
    float explode(float delay) override;
    // Leaves before its bubble's pop effect plays (and after, if still there).
    bool leavesOnPop(MBubble&, AttachPop step, bool) override { return step != AttachPop::Vanish; }
    bool leavesOnDrop(AttachDrop how) const override { return how == AttachDrop::Fall; }
    // Turned off, it meets a blast as the blast says; on, it lets it by.
    BlastCover onBlast(MBubble&, const AttachBlast& blast) const override {
        return isSwitchOn() ? BlastCover::Passes : blast.switchOff;
    }
    int blastLayer() const override { return 10; }
    // The cage keeps its own scale (its bubble shrinks inside it).
    bool followsBubbleScale() const override { return false; }
    QCoreSpine* getSpine() const { return _spine; }

protected:
    MAttachSwitch() = default;

    QCoreSpine* _spine = nullptr;  // a child
    bool _on = false;
};
