#pragma once
// The flower's tendril on a neighbour, growing from the flower towards it; its
// parameter is that direction (0 top-left .. 5 bottom-right, the board's order).
#include "components/Bubbles/Attach/MAttach.h"

class MAttachCirrus : public MAttach {
public:
    static MAttachCirrus* create();
    AttachType getAttachType() const override { return AttachType_Cirrus; }
    // Set up by initAttach(index, direction): grows, then loops, at z = direction.
    bool init(int value) override;
    // Withers after delay ("dead_<direction>"), then leaves; answers delay.
    float explode(float delay) override;
    // Leaves after its bubble's pop effect, the tendril's burst playing there.
    bool leavesOnPop(MBubble& bubble, AttachPop step, bool) override;
    bool leavesOnDrop(AttachDrop how) const override { return how == AttachDrop::BatFlight; }
    // The animations of a direction: "grow_", "normal_" or "dead_" and its name;
    // empty outside 0..5.
    static std::string animationOf(const char* prefix, int direction);
    QCoreSpine* getSpine() const { return _spine; }

protected:
    MAttachCirrus() = default;

    QCoreSpine* _spine = nullptr;  // a child
};
