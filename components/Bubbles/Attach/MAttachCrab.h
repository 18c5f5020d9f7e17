#pragma once
// The crab: walks the board at the end of a turn; its load code (6, 7 or 8) is its parameter.
#include "components/Bubbles/Attach/MAttach.h"

class MAttachCrab : public MAttach {
public:
    static MAttachCrab* create();
    AttachType getAttachType() const override { return AttachType_Crab; }
    // The crab's turn step; answers its end time.
    virtual float crapWalk(float start) { return start; }
    void onTurnEnd(MBubble& bubble, TurnEndPass& pass) override;
    SleepCheck checkSleep(MBubble& bubble, float time, SleepCheck kindAnswer) override {
        return SleepCheck::Checked;
    }
    virtual void handleDirection() {}
    // Picks its walking direction.
    bool onBoardReady(MBubble& bubble) override {
        handleDirection();
        return true;
    }

protected:
    MAttachCrab() = default;
};
