#pragma once
// The iron bubble: colourless, never in a chain, passed by line blasts and
// meteor strikes; it leaves by falling or by an effect that does not spare it.
#include "core/board/MBubble.h"

class MIronBubble : public MBubble {
public:
    static MIronBubble* create();
    // Mode 1 and kind 102 whatever is passed; its item plays "normal".
    bool initBase(int index, BubbleMode mode, BubType type, int colour,
                  const char* spriteName = nullptr) override;
    void playEnterAnim() override;
    bool isChained(int colour) override { return false; }
    float getExplodeEffectTime() override { return 0.5f; }
    float getDropEffectTime() override { return 1.0f; }
    void explodeEffect() override;
    void dropExplodeEffect() override;
    void cache() override;
    StrikeResistance getStrikeResistance() const override { return StrikeResistance_Iron; }

protected:
    MIronBubble() = default;
};
