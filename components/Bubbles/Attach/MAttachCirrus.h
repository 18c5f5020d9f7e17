#pragma once
// The cirrus cloud covering a bubble.
#include "components/Bubbles/Attach/MAttach.h"

class MAttachCirrus : public MAttach {
public:
    static MAttachCirrus* create();
    AttachType getAttachType() const override { return AttachType_Cirrus; }

protected:
    MAttachCirrus() = default;
};
