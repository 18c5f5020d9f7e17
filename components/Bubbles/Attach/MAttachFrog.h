#pragma once
// The frog: jumps to another bubble at the end of a turn.
#include "components/Bubbles/Attach/MAttach.h"
#include "core/board/MBubble.h"

class MAttachFrog : public MAttach {
public:
    static MAttachFrog* create();
    AttachType getAttachType() const override { return AttachType_Frog; }
    // The frog's jump from bubble; answers its end time.
    virtual float jumpToNextPos(MBubble* bubble, float start) { return start; }
    // The frogs of usable bubbles jump once the walk has found them all.
    void onTurnEnd(MBubble& bubble, TurnEndPass& pass) override;
    // Checks only on a kind without a sleep rule of its own.
    SleepCheck checkSleep(MBubble& bubble, float time, SleepCheck kindAnswer) override {
        return kindAnswer == SleepCheck::None ? SleepCheck::Checked : SleepCheck::None;
    }
    bool onBoardReady(MBubble& bubble) override { return true; }

protected:
    MAttachFrog() = default;
};
