#pragma once
// The frost: a frozen bubble joins any chain next to it and thaws.
#include "components/Bubbles/Attach/MAttach.h"

class MAttachFrozen : public MAttach {
public:
    static MAttachFrozen* create();
    AttachType getAttachType() const override { return AttachType_Frozen; }

protected:
    MAttachFrozen() = default;
};
