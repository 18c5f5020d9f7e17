#pragma once
// The bubble creator.
#include "core/board/MBubble.h"

class MBubbleCreator : public MBubble {
public:
    static MBubbleCreator* create();
    bool initBase(int index, BubbleMode mode, BubType type, int colour,
                  const char* spriteName = nullptr) override;
    virtual void createNewBubble() {}
    void onTurnEnd(TurnEndPass& pass) override;

protected:
    MBubbleCreator() = default;
};
