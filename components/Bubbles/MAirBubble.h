#pragma once
// The air bubble: colourless; shots fly through it (the shooter's aim passes
// it), a shot landing beside it pops it 0.1 s later, and a shot taking its
// cell makes it fade without score. Until then it anchors like any bubble.
#include "core/board/MBubble.h"

class MAirBubble : public MBubble {
public:
    static MAirBubble* create(int index);
    bool initBase(int index, BubbleMode mode, BubType type, int colour,
                  const char* spriteName = nullptr) override;
    // The air bubble a shot replaced: its pop effect and a fade, no score.
    void explodeDeprecatedAirBubble();
    void onCellTakenByShot() override { explodeDeprecatedAirBubble(); }

    bool isChained(int colour) override { return false; }
    void playEnterAnim() override;
    // Pops 0.1 s later, whatever the shot's colour.
    float onStriked(MBubble* shot) override;
    float getExplodeEffectTime() override { return 0.6666667f; }
    void explodeEffect() override;
    void dropExplodeEffect() override;
    // A plain fade instead of the grow-and-fade.
    float amx_disappear(float delay) override;

protected:
    MAirBubble() = default;
};
