#pragma once
// The bubble that changes colour.
#include "core/board/MBubble.h"

class MRandColorBubble : public MBubble {
public:
    static MRandColorBubble* create();
    bool initBase(int index, BubbleMode mode, BubType type, int colour,
                  const char* spriteName = nullptr) override;
    // Answers its end time.
    virtual float switchColor(int colour, bool animate, float start) { return start; }
    void onTurnEnd(TurnEndPass& pass) override;

protected:
    MRandColorBubble() = default;
};
