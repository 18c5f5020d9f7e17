#pragma once
// The cross: counts down within its range.
#include "core/board/MBubble.h"

class MCrossBubble : public MBubble {
public:
    static MCrossBubble* create();
    bool initBase(int index, BubbleMode mode, BubType type, int colour,
                  const char* spriteName = nullptr) override;
    virtual bool isOutOfRange() { return false; }
    // True when the cross counted this turn.
    virtual bool countLogic(float start) { return false; }
    SleepCheck checkSleep(float time) override { return SleepCheck::Checked; }
    void onTurnEnd(TurnEndPass& pass) override;

protected:
    MCrossBubble() = default;
};
