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

protected:
    MTaichiGeneratorBubble() = default;
};
