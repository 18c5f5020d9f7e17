#pragma once
// A plain bubble whose colour is drawn when the level is built, from the
// level's list of random colours, and kept in the play record so that a
// replay builds the same colour. No level id makes it.
#include "core/board/MBubble.h"

class MBubble_RandomNormalColor : public MBubble {
public:
    static MBubble_RandomNormalColor* create();
    // Draws the colour (a replay takes the recorded one) and sets up a plain
    // bubble of it; false when the level lists no colour to draw.
    bool initBase(int index, BubbleMode mode, BubType type, int colour,
                  const char* spriteName = nullptr) override;
    // One colour of the level's random colours; 0 for an empty list.
    static int getRandomIDForBubble();

protected:
    MBubble_RandomNormalColor() = default;
};
