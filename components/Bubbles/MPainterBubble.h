#pragma once
// The painter: a colourless creature bubble. When a shot stays beside it, or
// anything pops it, it splashes one colour drawn from the colours on screen
// (through the recorder) over the bubbles within two cells, the inner ring
// after 1/3 s and the outer one 0.3 s later, and pops. A shield takes one strike.
#include "core/board/MBubble.h"

class MPainterBubble : public MBubble {
public:
    static MPainterBubble* create();
    bool initBase(int index, BubbleMode mode, BubType type, int colour,
                  const char* spriteName = nullptr) override;
    bool isTriggered() const { return _triggered; }

    bool isChained(int colour) override { return false; }
    // The strike; answers the length of the painter's "dead" animation, 0 when nothing happened.
    float onAfterExplodeStrike(BubID by) override;
    // Strikes, then pops as the base does.
    float explode(float delay) override;
    void explodeEffect() override;
    float getExplodeEffectTime() override { return 0.6666667f; }
    void dropExplodeEffect() override {}
    void playEnterAnim() override {}
    void cache() override;
    // Seconds after the strike at which ring 1 and ring 2 are repainted.
    static float ringDelay(int ring) { return 1.f / 3.f + 0.3f * static_cast<float>(ring - 1); }
    // The repaint of one bubble after delay (nothing once it has gone or popped).
    static void replaceAsNormalBubble(MBubble* bubble, int colour, float delay);

protected:
    MPainterBubble() = default;
    void splash();

    bool _triggered = false;
};
