#pragma once
// The step bubble: popping it gives the player its extra shots at once, and a
// flight carries them to the move counter. A shot landing beside it pops it.
// It carries kind 172 (its level id; no row of the kind table names it).
#include "core/board/MBubble.h"

class MStepBubble : public MBubble {
public:
    static MStepBubble* create();
    // Always kind 172 with the item "ball_3k_172".
    bool initBase(int index, BubbleMode mode, BubType type, int colour,
                  const char* spriteName = nullptr) override;
    void setStepNum(int steps) { _steps = steps; }
    int getStepNum() const { return _steps; }
    float onStriked(MBubble* shot) override;
    float getExplodeEffectTime() override { return 1.f; }
    void explodeEffect() override;
    void dropExplodeEffect() override;
    // The shots are given now; their flight starts after delay.
    float forceExplode(float delay) override;
    void playEnterAnim() override;

protected:
    MStepBubble() = default;

private:
    static void animationStart(engine::Node* node, int steps, const engine::Vec2& from);
    static void animationFinished(engine::Node* node, int steps);

    int _steps = 0;
};
