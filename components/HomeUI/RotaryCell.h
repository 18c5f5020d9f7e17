#pragma once
// A card's holder on the rotary carousel: its step index on the wheel.
#include "engine/2d/Node.h"

class RotaryCell : public engine::Node {
public:
    static RotaryCell* create() {
        auto* cell = new RotaryCell();
        return engine::finishCreate(cell, cell->init());
    }
    // -1 when created and after reset.
    int getIdx() const { return _idx; }
    void setIdx(int idx) { _idx = idx; }
    void reset() { _idx = -1; }

private:
    int _idx = -1;
};
