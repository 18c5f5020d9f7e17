#pragma once
// The colourless beep bubble: whatever strikes it gives it its colour. A shot
// landing beside it, a landed shot in the after-strike step or an effect that
// pops it replaces it by a star bubble of the striking colour (built by the
// level loader from ids 1310-1316), which pops at once. A frozen beep stays.
#include "core/board/MBubble.h"

class MBeepNoColor : public MBubble {
public:
    static MBeepNoColor* create();
    // The level id of the star bubble that takes the colour's place (1310 for a
    // colour outside 1-64).
    static int starIdForColour(int colour);

    bool initBase(int index, BubbleMode mode, BubType type, int colour,
                  const char* spriteName = nullptr) override;
    float onStriked(MBubble* shot) override;
    float onAfterExplodeStrike(BubID by) override;
    float forceExplode(float delay) override;
    void wakeupfromFrozen(float delay) override;
    // The beep shows no hint glow.
    void setPromptVisible(bool visible) override {}

    // Replaces the beep by a star of colour that pops after t; answers the end of
    // that pop, or 0 for a frozen beep. When the loader makes no star, the beep
    // pops itself in its colour's place.
    float triggleStarBubble(int colour, float t);
    // Builds the star of colour and puts it in the beep's cell; none when the
    // loader makes nothing for its id.
    MBubble* putStarBubbleInGrid(const engine::Vec2& cell, int colour);

protected:
    MBeepNoColor() = default;

private:
    // Steps of the replacement: the star in the cell, its pop after t (its end in
    // end), the change effect, the beep off the board. False when no star came.
    bool handOver(int colour, float t, float& end);

    // The frame in which the beep last lost its ice: a strike of that frame thawed it.
    unsigned _wakeFrame = ~0u;
    // Set once the beep has handed its cell on (or popped in its own place).
    bool _triggered = false;
};
