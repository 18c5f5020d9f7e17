#pragma once
// The bat: holds its bubble up. When the bubble loses its anchor, or a shot's
// cell is the bubble's, the board has the bat carry it to another cell; the bat
// gives the take-off and landing, and flies off the screen when its bubble pops.
#include "components/Bubbles/Attach/MAttach.h"

class MAttachBat : public MAttach {
public:
    static MAttachBat* create();
    AttachType getAttachType() const override { return AttachType_Bat; }
    // The bat's skeleton, playing "normal_1", "normal_2" or "normal_3" (weights 20, 60, 20).
    bool init(int value) override;
    // Take-off: "fly" looping with its sound, unless it flies already or plays nothing.
    void fly();
    // Landing: "flydown", then a "normal_" animation.
    void flyDown();
    void onCarry(AttachCarry step) override { step == AttachCarry::TakeOff ? fly() : flyDown(); }
    // Its spitter spits: "spit_R" or "spit_L" once, then one of its "spit_normal_" animations.
    void onSpit(MBubble& bubble, bool right) override;
    // The bat flies off beyond a side edge at once; answers delay.
    float explode(float delay) override;
    bool leavesOnPop(MBubble&, AttachPop step, bool) override { return step == AttachPop::AfterEffect; }
    int getFlights() const { return _flights; }
    QCoreSpine* getSpine() const { return _spine; }
    // The sizes the departing bat grows to.
    static constexpr float kDepartScales[3] = {1.f, 1.5f, 1.8f};

protected:
    MAttachBat() = default;

    QCoreSpine* _spine = nullptr;  // a child; none once departed
    int _flights = 0;
};
