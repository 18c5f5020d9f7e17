#pragma once
// The small time poison: a counter of three turns while low enough on the
// screen; the third counted turn takes three shots from the player and the
// count starts again. Never in a chain. No level id makes it.
#include "core/board/MBubble.h"

class MTimePoisonBubble2 : public MBubble {
public:
    static MTimePoisonBubble2* create();
    // Always kind 212 with the item "ball_3k_212".
    bool initBase(int index, BubbleMode mode, BubType type, int colour,
                  const char* spriteName = nullptr) override;
    bool isChained(int colour) override { return false; }
    void playEnterAnim() override;
    // n from 1 to 3: the counter and the stage it shows ("3" for 1 ... "1" for 3).
    void setNum(int n);
    int getNum() const { return _counter; }
    // The turn's count (nothing while the bubble stands in the top fifth of the screen).
    void countTimeLogic();
    // The attack: three shots fewer (never below 0) and the poison's flight to the counter.
    void animationStart(engine::Node* node);
    void onTurnEnd(TurnEndPass& pass) override;
    SleepCheck checkSleep(float time) override { return SleepCheck::None; }
    float getExplodeEffectTime() override { return 0.6666667f; }
    void explodeEffect() override;
    void dropExplodeEffect() override;
    void setSleepState(bool asleep) override;

protected:
    MTimePoisonBubble2() = default;

private:
    int _counter = 3;
    // The overlay shown while awake; none is made today.
    engine::WeakRef<engine::Node> _overlay;
};
