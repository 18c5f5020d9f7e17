#pragma once
// The grass cover: a shot landing next to it or a chain popping through it
// blows it away; a chain holding an on-screen grass bubble pops 0.2 s later.
#include "components/Bubbles/Attach/MAttach.h"

class MAttachLeaves : public MAttach {
public:
    static MAttachLeaves* create();
    AttachType getAttachType() const override { return AttachType_Leaves; }
    bool init(int value) override;
    // The grass leaves after delay ("dead2" when quick, else "dead"); answers delay.
    virtual float explodeQuick(bool quick, float delay);
    float explode(float delay) override { return explodeQuick(false, delay); }

protected:
    MAttachLeaves() = default;

    QCoreSpine* _spine = nullptr;  // a child
};
