#pragma once
// The one-step switch: counts shots; never joins a chain by colour.
#include "core/board/MBubble.h"

class MOneStepSwitch : public MBubble {
public:
    static MOneStepSwitch* create();
    bool initBase(int index, BubbleMode mode, BubType type, int colour,
                  const char* spriteName = nullptr) override;
    void setStepNum(int steps) { _steps = steps; }
    int getStepNum() const { return _steps; }
    // Answers its end time.
    virtual float switchStep(float start) { return start; }
    void onTurnEnd(TurnEndPass& pass) override;

protected:
    MOneStepSwitch() = default;

    int _steps = 0;
};
