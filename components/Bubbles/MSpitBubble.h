#pragma once
// The spitter: spits bubbles to one side (direction 0, kind 216) or the other (1, kind 125).
#include "core/board/MBubble.h"

class MSpitBubble : public MBubble {
public:
    static MSpitBubble* create();
    // Keeps the direction; its kind follows it.
    void initWithDirection(int direction);
    int getDirection() const { return _direction; }
    // The spitter's turn step; answers its end time.
    virtual float spitBubble(int direction, float start) { return start; }
    SleepCheck checkSleep(float time) override { return SleepCheck::Checked; }
    void onTurnEnd(TurnEndPass& pass) override;

protected:
    MSpitBubble() = default;

    int _direction = 0;
};
