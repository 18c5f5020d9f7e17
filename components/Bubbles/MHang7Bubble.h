#pragma once
// The flower bubble hanging from the sky.
#include "core/board/MBubble.h"

class MHang7Bubble : public MBubble {
public:
    static MHang7Bubble* create();
    bool initBase(int index, BubbleMode mode, BubType type, int colour,
                  const char* spriteName = nullptr) override;
    virtual void enterAnim() {}
    // The flower's turn step; answers its end time.
    virtual float updateAround(float start) { return start; }
    // A live flower answers for its attachments: they check nothing.
    SleepCheck checkSleep(float time) override { return SleepCheck::Checked; }
    void onTurnEnd(TurnEndPass& pass) override;

protected:
    MHang7Bubble() = default;
};
