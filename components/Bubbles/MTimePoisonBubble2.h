#pragma once
// The second time-poison kind.
#include "components/Bubbles/MTimePoisonBubble.h"

class MTimePoisonBubble2 : public MTimePoisonBubble {
public:
    static MTimePoisonBubble2* create();
    bool initBase(int index, BubbleMode mode, BubType type, int colour,
                  const char* spriteName = nullptr) override;
    void onTurnEnd(TurnEndPass& pass) override;
    // Pops with the chain as a plain bubble does.
    float onChainPop(ChainPop& pop) override { return MBubble::onChainPop(pop); }
    // Not one of the kinds with a sleep rule.
    SleepCheck checkSleep(float time) override { return SleepCheck::None; }

protected:
    MTimePoisonBubble2() = default;
};
