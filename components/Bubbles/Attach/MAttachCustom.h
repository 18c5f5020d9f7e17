#pragma once
// A picture of a kind's own choosing in the game layer's top layer, with a
// callback run when it leaves.
#include <functional>

#include "components/Bubbles/Attach/MAttach.h"

class MAttachCustom : public MAttach {
public:
    static MAttachCustom* create();
    AttachType getAttachType() const override { return AttachType_Custom; }
    bool leavesOnPop(MBubble&, AttachPop step, bool) override { return step == AttachPop::AfterEffect; }
    BlastCover onBlast(MBubble&, const AttachBlast& blast) const override { return blast.picture; }
    int blastLayer() const override { return 60; }
    // Shows picture in the top layer at z.
    void setUi(engine::Node* picture, int z) { addToLayer(picture, z, true); }
    // Replaces any earlier callback.
    void setExplodeCallback(const std::function<void()>& callback) { _onExplode = callback; }
    // After delay: the callback, then the attachment leaves. Answers delay.
    float explode(float delay) override;

protected:
    MAttachCustom() = default;

    std::function<void()> _onExplode;
};
