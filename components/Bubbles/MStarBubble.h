#pragma once
// The coloured star bubble (kind 106): matches like a plain bubble of its
// colour; when it pops it sends a star at every usable bubble on screen that
// shares its colour, and each star pops its target on arrival. No template
// row makes it today.
#include "core/board/MBubble.h"

class MStarBubble : public MBubble {
public:
    static MStarBubble* create();
    bool initBase(int index, BubbleMode mode, BubType type, int colour,
                  const char* spriteName = nullptr) override;
    void playEnterAnim() override;
    // Pops after the chain's drops, at its ring's time.
    float onChainPop(ChainPop& pop) override;
    float forceExplode(float delay) override;
    // The stars after delay; answers when they are done.
    float explodeSampleColorBubbles(float delay);
    // The stars themselves: one per target, popping it on arrival.
    float callBack(float delay);
    void explodeEffect() override { postNotication(); }
    void dropExplodeEffect() override {}
    float getExplodeEffectTime() override { return 0.6666667f; }
    void cache() override;
    // The colour's index as a timeline digit ("0" to "7"); empty for no single colour.
    static std::string colourDigit(int colour);

protected:
    MStarBubble() = default;
};
