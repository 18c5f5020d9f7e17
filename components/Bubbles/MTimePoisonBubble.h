#pragma once
// The time poison: counts down while awake.
#include "components/Bubbles/MBigBubble.h"

class MTimePoisonBubble : public MBigBubble {
public:
    static MTimePoisonBubble* create();
    bool initBase(int index, BubbleMode mode, BubType type, int colour,
                  const char* spriteName = nullptr) override;
    virtual bool isOutOfRange() { return false; }
    SleepCheck checkSleep(float time) override { return SleepCheck::Checked; }
    // Answers its end time.
    virtual float countTimeLogic(float start) { return start; }
    void onTurnEnd(TurnEndPass& pass) override;
    // Stops counting; it breaks at its next-id time.
    float onChainPop(ChainPop& pop) override;
    void setIsCount(bool counting) { _counting = counting; }
    bool isCount() const { return _counting; }
    // Takes one life; at its last the bubble pops with its other cells.
    void updateLife(float delay);
    int getLife() const { return _life; }
    void setLife(int life) { _life = life; }
    void roundExplode(float, BubID) override { setIsCount(false); }
    bool onBoosterHit(float delay) override {
        updateLife(delay);
        return true;
    }

protected:
    MTimePoisonBubble() = default;

    bool _counting = true;
    int _life = 1;
};
