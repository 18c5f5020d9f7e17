#pragma once
// The stone bubble: never in a chain, with its own pop and fall effects; its
// kind and picture are its creator's (nothing in the game makes one yet).
#include "core/board/MBubble.h"

class MStoneBubble : public MBubble {
public:
    static MStoneBubble* create();
    bool isChained(int colour) override { return false; }
    float getExplodeEffectTime() override { return 0.6f; }
    void explodeEffect() override;
    void dropExplodeEffect() override;

protected:
    MStoneBubble() = default;
};
