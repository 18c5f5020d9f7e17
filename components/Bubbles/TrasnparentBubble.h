#pragma once
// The see-through placeholder: holds up what hangs from it, never matches and
// leaves without a picture or sound of its own.
#include "core/board/MBubble.h"

class TrasnparentBubble : public MBubble {
public:
    static TrasnparentBubble* create();
    // Mode 0, kind 100, colour 0, whatever is passed; the see-through frame as its sprite.
    bool initBase(int index, BubbleMode mode, BubType type, int colour,
                  const char* spriteName = nullptr) override;
    bool isChained(int colour) override { return false; }
    float getExplodeEffectTime() override { return 0.f; }
    void explodeEffect() override {}
    void dropExplodeEffect() override {}

protected:
    TrasnparentBubble() = default;
};
