#pragma once
// The colourless star bubble (kind 106, template 106): a shot landing beside
// it, or a forced pop, sends stars that pop every awake plain bubble of the
// board and every other bubble of its kind. No template row makes it today.
#include "core/board/MBubble.h"

class MStarBubble2 : public MBubble {
public:
    static MStarBubble2* create();
    bool initBase(int index, BubbleMode mode, BubType type, int colour,
                  const char* spriteName = nullptr) override;
    void playEnterAnim() override;
    // Remembers the shot's colour and pops at once.
    float onStriked(MBubble* shot) override;
    float forceExplode(float delay) override;
    // The stars, leaving at delay; answers delay.
    float explodeSampleColorBubbles(float delay, int colour);
    void explodeEffect() override { postNotication(); }
    void dropExplodeEffect() override {}
    float getExplodeEffectTime() override { return 0.6666667f; }
    void cache() override;
    int getRememberedColour() const { return _remembered; }

protected:
    MStarBubble2() = default;

    int _remembered = 0;
};
