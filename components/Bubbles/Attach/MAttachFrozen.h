#pragma once
// The ice cover: an iced bubble cannot be matched or struck, counts as linked
// for any colour in a chain and keeps its switch still. Made by the loader and
// by the crab's trail.
#include "components/Bubbles/Attach/MAttach.h"

class MAttachFrozen : public MAttach {
public:
    static MAttachFrozen* create();
    AttachType getAttachType() const override { return AttachType_Frozen; }
    bool leavesOnPop(MBubble&, AttachPop step, bool) override { return step == AttachPop::AfterEffect; }
    // Keeps the grass under it; takes a chain's pop, staying (the bubble stays too).
    bool coversOthers() const override { return true; }
    bool takesChainPop(const MBubble&, bool) const override { return true; }
    BlastCover onBlast(MBubble&, const AttachBlast& blast) const override { return blast.ice; }
    int blastLayer() const override { return 20; }
    // The cover's skeleton, playing one of its "normal_" animations.
    bool init(int value) override;
    // The cover just laid by a crab: "in", then a "normal_" animation.
    void playIn();
    QCoreSpine* getSpine() const { return _spine; }

protected:
    MAttachFrozen() = default;

    QCoreSpine* _spine = nullptr;  // a child
};
