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
    // True when its sleep state changed.
    virtual bool checkSleep(float time) { return false; }

protected:
    MCrossBubble() = default;
};
