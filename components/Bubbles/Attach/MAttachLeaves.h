#pragma once
// The leaves covering a bubble; they burst when a chain reaches them.
#include "components/Bubbles/Attach/MAttach.h"

class MAttachLeaves : public MAttach {
public:
    static MAttachLeaves* create();
    AttachType getAttachType() const override { return AttachType_Leaves; }
    // The leaves burst at once.
    virtual void explodeQuick(bool quick, float delay) { removeWithEffect(delay); }

protected:
    MAttachLeaves() = default;
};
