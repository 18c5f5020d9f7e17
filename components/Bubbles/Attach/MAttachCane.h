#pragma once
// The cane wrapped around a bubble.
#include "components/Bubbles/Attach/MAttach.h"

class MAttachCane : public MAttach {
public:
    static MAttachCane* create();
    AttachType getAttachType() const override { return AttachType_Cane; }

protected:
    MAttachCane() = default;
};
