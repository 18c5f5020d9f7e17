#pragma once
// The one-step switch: a colourless bubble showing a plus or a minus that
// flips every turn. A shot landing beside it pops it: the player gains (plus)
// or loses (minus) one shot at once, and a flyer carries the change to the
// shooter, where the move label refreshes on its arrival. A switch that
// falls changes nothing.
#include "core/board/MBubble.h"

class MOneStepSwitch : public MBubble {
public:
    static MOneStepSwitch* create();
    bool initBase(int index, BubbleMode mode, BubType type, int colour,
                  const char* spriteName = nullptr) override;
    // +1 plus; anything below 1 counts as minus.
    void setStepNum(int steps);
    int getStepNum() const { return _steps; }
    bool isPlus() const { return _steps >= 1; }
    // The flip, which starts at once; answers start.
    virtual float switchStep(float start);
    void onTurnEnd(TurnEndPass& pass) override;
    // Pops at once, whatever the shot's colour.
    float onStriked(MBubble* shot) override;
    // Changes the level's moves now; the flyer leaves after delay.
    float forceExplode(float delay) override;
    float getExplodeEffectTime() override { return 1.f; }
    void explodeEffect() override;
    void dropExplodeEffect() override;
    // Its pop's score shows as the flyer leaves.
    float scoreShowDelay() const override { return 0.5f; }
    // The flyer from the bubble's place to the shooter.
    void animationStart(engine::Node* node);
    void animationFinished(engine::Node* node);

protected:
    MOneStepSwitch() = default;

    int _steps = 1;
};
