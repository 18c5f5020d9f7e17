#pragma once
// The arrow: points in one of four directions (0 to 3).
#include "core/board/MBubble.h"

class MArrowBubble : public MBubble {
public:
    static MArrowBubble* create();
    void initWithDirection(int direction) { _direction = direction; }
    int getDirection() const { return _direction; }
    // The arrow's turn step; answers its end time.
    virtual float playAnimLogic(float start) { return start; }
    SleepCheck checkSleep(float time) override { return SleepCheck::Checked; }
    void onTurnEnd(TurnEndPass& pass) override;

protected:
    MArrowBubble() = default;

    int _direction = 0;
};
