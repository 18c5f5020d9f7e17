#pragma once
// An attachment of a special kind's own making.
#include "components/Bubbles/Attach/MAttach.h"

class MAttachCustom : public MAttach {
public:
    static MAttachCustom* create();
    AttachType getAttachType() const override { return AttachType_Custom; }

protected:
    MAttachCustom() = default;
};
