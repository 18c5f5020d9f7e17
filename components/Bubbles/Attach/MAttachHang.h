#pragma once
// The spider web: a bubble in a web hangs from the sky.
#include "components/Bubbles/Attach/MAttach.h"

class MAttachHang : public MAttach {
public:
    static MAttachHang* create();
    AttachType getAttachType() const override { return AttachType_Hang; }

protected:
    MAttachHang() = default;
};
