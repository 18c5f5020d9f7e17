#pragma once
// The spider web: while its bubble has a neighbour it anchors like the top row,
// and no crab walks onto it.
#include "components/Bubbles/Attach/MAttach.h"

class MAttachHang : public MAttach {
public:
    static MAttachHang* create();
    AttachType getAttachType() const override { return AttachType_Hang; }
    bool init(int value) override;
    // The web tears: a new web skeleton plays "dead" on the effect holder; the
    // attachment leaves after delay. Answers delay plus the length of "dead".
    float explode(float delay) override;
    // Tears when its bubble's picture starts to vanish.
    bool leavesOnPop(MBubble&, AttachPop step, bool) override { return step == AttachPop::Vanish; }
    bool leavesOnDrop(AttachDrop how) const override { return how == AttachDrop::Fall; }
    BlastCover onBlast(MBubble&, const AttachBlast& blast) const override { return blast.web; }
    int blastLayer() const override { return 30; }

protected:
    MAttachHang() = default;

    QCoreSpine* _spine = nullptr;  // a child
};
