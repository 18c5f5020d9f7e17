#pragma once
// The older bog kind.
#include "core/board/MBubble.h"

class MBogBubble : public MBubble {
public:
    static MBogBubble* create();
    bool initBase(int index, BubbleMode mode, BubType type, int colour,
                  const char* spriteName = nullptr) override;
    virtual void updateBog() {}
    void onTurnEnd(TurnEndPass& pass) override;
    // Whether the bog is eating now (its mouth shut to the aim's greedy mark).
    bool isBogEat() const { return false; }

protected:
    MBogBubble() = default;
};
