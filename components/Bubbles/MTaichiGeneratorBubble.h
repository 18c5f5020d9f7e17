#pragma once
// The taichi generator.
#include "components/Bubbles/MBigBubble.h"

class MTaichiGeneratorBubble : public MBigBubble {
public:
    static MTaichiGeneratorBubble* create();
    SleepCheck checkSleep(float time) override { return SleepCheck::Checked; }
    virtual bool isOutOfRange() { return false; }
    // Answers its end time.
    virtual float generatBubble(float start, MBubble* target) { return start; }
    virtual void onAroundBubbleExplode(float delay) {}
    // Counts one hit (at most kMaxHits) and reacts after delay.
    void onBeingHit(float delay);
    int getHitCount() const { return _hits; }
    void roundExplode(float delay, BubID) override { onAroundBubbleExplode(delay); }
    bool onBoosterHit(float delay) override {
        onBeingHit(delay);
        return true;
    }
    static constexpr int kMaxHits = 3;
    void onTurnEnd(TurnEndPass& pass) override;
    float onChainPop(ChainPop& pop) override;

protected:
    MTaichiGeneratorBubble() = default;

    int _hits = 0;
};
