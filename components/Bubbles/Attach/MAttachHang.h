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

protected:
    MAttachHang() = default;

    QCoreSpine* _spine = nullptr;  // a child
};
