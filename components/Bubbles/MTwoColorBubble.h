#pragma once
// The two-colour bubble: split in two halves of different colours. A chain of
// either colour takes it in and goes on through it; when the chain pops, the
// bubble loses only the chain's colour and stays as a plain bubble of the other.
#include "core/board/MBubble.h"

class MTwoColorBubble : public MBubble {
public:
    // None when colours has not two bits or the set-up fails.
    static MTwoColorBubble* create(int index, int colours);
    // Kind 224 drawn by the item "ball_1380Item" with its halves.
    bool initBase(int index, BubbleMode mode, BubType type, int colour, const char* spriteName = nullptr) override;
    // Sets the colours and the halves' pictures: the lower bit on the left.
    void setColor(int colours);
    using MBubble::setColor;
    void refreshColorBlindness() override;
    // Loses the colour (the higher bit when colour is neither) after delay and
    // stays a plain bubble of the other; answers delay + 2/15.
    virtual float explodeByColor(int colour, float delay);
    // Popped whole while still two-coloured: one more pop score.
    void explodeScore(int score, float delay) override;
    void explodeEffect() override;
    using MBubble::explodeEffect;
    // The painter's repaint: a plain bubble of colour on its item.
    void switchToNormalBub(int colour);
    // A painter's splash makes it a plain bubble of the splash's colour.
    void takePaint(int colour) override { switchToNormalBub(colour); }
    // A neighbour's pop reaching it takes that neighbour's colour.
    void roundExplode(float delay, BubID by) override { explodeByColor(by.color, delay); }
    // Loses the chain's colour.
    float onChainPop(ChainPop& pop) override;
    // A dart's hit scores as a fall of its first colour and pops it whole.
    bool takeDartHit(float delay) override;
    // One of its two colours, drawn.
    int chainColour() override;
    // The seconds a half pop takes.
    static constexpr float kHalfPopSeconds = 2.f / 15.f;
    // Its chain pop by colour settles it.
    bool settlesOwnMatch() const override { return true; }

protected:
    MTwoColorBubble() = default;
    // The swap of the halves for the plain sprite, at the effect's callback.
    void swapToSprite();
};
