#pragma once
// The artist bubble: colourless and never in a chain. A shot landing beside it
// paints it in the striking colour: it sets off the artists beside it one
// after another, repaints the plain neighbours when the striking bubble is of
// another kind, and gives its cell to a plain bubble of that colour. While an
// artist is struck the shot pollutes nothing. No level id makes it.
#include "core/board/MBubble.h"

class MArtistBubble : public MBubble {
public:
    static MArtistBubble* create();
    // Kind 138 (the kind its neighbours' tests know) with the item "ball_3k_138".
    bool initBase(int index, BubbleMode mode, BubType type, int colour,
                  const char* spriteName = nullptr) override;
    bool isChained(int colour) override { return false; }
    void playEnterAnim() override;
    void cache() override;
    float getExplodeEffectTime() override { return 0.6666667f; }
    void explodeEffect() override;
    void dropExplodeEffect() override;
    // Paints the artist once; answers 0.1 when it paints. A colourless strike paints nothing.
    float onAfterExplodeStrike(BubID by) override;
    // The painting: the chain of artists, the neighbours' repaint, the replacement.
    void onAfterExplodeStrike2(BubID by);
    // Puts a plain bubble of by's colour in target's cell, fading in.
    static void callBackDelay(MBubble* target, BubID by);

    bool getIsDelayStrike() const { return _delayStrike; }
    void setIsDelayStrike(bool v) { _delayStrike = v; }
    bool isPainted() const { return _painted; }

protected:
    MArtistBubble() = default;

private:
    bool _delayStrike = false;
    bool _painted = false;
};
