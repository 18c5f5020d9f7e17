#pragma once
// The shield: when its bubble's chain pops, the shield breaks instead and the
// bubble stays.
#include "components/Bubbles/Attach/MAttach.h"

class MAttachCane : public MAttach {
public:
    static MAttachCane* create();
    AttachType getAttachType() const override { return AttachType_Cane; }
    bool init(int value) override;
    // Breaks after delay; answers delay plus the length of its "dead" animation.
    float explode(float delay) override;
    // Breaks in its bubble's place when a chain pops through it.
    bool takesChainPop(const MBubble&, bool) const override { return true; }
    void onChainPop(MBubble&, const AttachChainPop& pop, bool) override;
    BlastCover onBlast(MBubble&, const AttachBlast& blast) const override { return blast.shield; }
    int blastLayer() const override { return 40; }

protected:
    MAttachCane() = default;

    QCoreSpine* _spine = nullptr;  // a child
};
