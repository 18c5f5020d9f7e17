#pragma once
// The bat: carries its bubble off to another cell when the bubble is cut loose.
#include "components/Bubbles/Attach/MAttach.h"

class MAttachBat : public MAttach {
public:
    static MAttachBat* create();
    AttachType getAttachType() const override { return AttachType_Bat; }
    void fly() { ++_flights; }
    void flyDown() { ++_landings; }
    int getFlights() const { return _flights; }
    int getLandings() const { return _landings; }

protected:
    MAttachBat() = default;

    int _flights = 0;
    int _landings = 0;
};
