#pragma once
// The grass cover: a shot landing next to it or a chain popping through it
// blows it away; a chain holding an on-screen grass bubble pops 0.2 s later.
#include "components/Bubbles/Attach/MAttach.h"

class MAttachLeaves : public MAttach {
public:
    static MAttachLeaves* create();
    AttachType getAttachType() const override { return AttachType_Leaves; }
    bool init(int value) override;
    // The grass leaves after delay ("dead2" when quick, else "dead"); answers delay.
    virtual float explodeQuick(bool quick, float delay);
    float explode(float delay) override { return explodeQuick(false, delay); }
    // Unless iced over: leaves with its bubble's pop, drop or a strike beside it;
    // a chain popping through it waits for it on screen and blows it off quickly.
    bool leavesOnPop(MBubble&, AttachPop step, bool covered) override {
        return step == AttachPop::AfterEffect && !covered;
    }
    bool leavesOnDrop(AttachDrop how) const override { return how == AttachDrop::Fall; }
    bool onStrike(MBubble&, float delay, bool covered) override;
    float chainPopDelay(MBubble& bubble, bool covered) const override;
    void onChainPop(MBubble&, const AttachChainPop& pop, bool covered) override;
    BlastCover onBlast(MBubble&, const AttachBlast& blast) const override { return blast.grass; }
    int blastLayer() const override { return 50; }

protected:
    MAttachLeaves() = default;

    QCoreSpine* _spine = nullptr;  // a child
};
