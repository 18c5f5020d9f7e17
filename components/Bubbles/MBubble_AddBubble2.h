#pragma once
// The add-two bubble: a coloured bubble that, when it pops (unless the level
// is won), shoots two new plain bubbles of shooter colours up from the bottom
// of the screen into two random columns. Nothing in the game makes one yet.
#include "core/board/MBubble.h"

class MBubble_AddBubble2 : public MBubble {
public:
    static MBubble_AddBubble2* create();
    // The item "ball_3k_1270" in the colour's look; kind and colour as given.
    bool initBase(int index, BubbleMode mode, BubType type, int colour,
                  const char* spriteName = nullptr) override;
    void cache() override;
    float getExplodeEffectTime() override { return 0.6666667f; }
    void explodeEffect() override;
    using MBubble::explodeEffect;
    // Off the board; its two bubbles follow 0.2 s after delay.
    float forceExplode(float delay) override;
    float amx_disappear(float delay) override;
    void addRandomTwoBubbles();
    void createBubbleAndShoot(int column);
    // One row below the lowest bubble of the column, or row 4 of an empty column.
    static engine::Vec2 getDestPos(int column);
    // Puts bubble in cell, hidden, and flies a copy up to it from the screen's bottom.
    static void addBubbleInGrid(MBubble* bubble, const engine::Vec2& cell);

protected:
    MBubble_AddBubble2() = default;
};
