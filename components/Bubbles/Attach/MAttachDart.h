#pragma once
// The dart: a one-shot effect on a bubble that flies up the board in a zig-zag
// and pops the bubbles on its way. Of no attachment kind; nothing in the game
// fires one yet.
#include "components/Bubbles/Attach/MAttach.h"

class MAttachDart : public MAttach {
public:
    static MAttachDart* create();
    AttachType getAttachType() const override { return AttachType_None; }
    // The idle dart, playing "normal".
    bool init(int value) override;
    // Fires the dart from its bubble starting at start: up to six cells, the
    // i-th cell's bubble popped at start plus hitTime(n, i). Answers its end
    // time (start when no cell lies on its way).
    float startup(float start);
    // The cells the dart would cross from the bubble at cell, given where the last
    // shot struck: top-right first when the strike lies left of the bubble.
    static std::vector<engine::Vec2> pathFrom(const engine::Vec2& cell, bool topRightFirst);
    // Seconds after its start at which the i-th of n hit cells is hit.
    static float hitTime(int n, int i);

protected:
    MAttachDart() = default;

    QCoreSpine* _spine = nullptr;  // a child
};
