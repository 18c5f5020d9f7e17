#pragma once
// The frog: once per shot it spits a new bubble into a free cell by the board
// and leaps onto it, or leaps onto a neighbouring bubble. Frogs outside the
// visible part of the board sleep. Its step is the turn-end pass's bubble-making
// phase.
#include <vector>

#include "components/Bubbles/Attach/MAttach.h"
#include "core/board/MBubble.h"

class MAttachFrog : public MAttach {
public:
    static MAttachFrog* create();
    AttachType getAttachType() const override { return AttachType_Frog; }
    // The frog's skeleton in its picture node, playing a "normal_" animation.
    bool init(int value) override;

    // Wakes or sends the frog to sleep by its bubble's place; true when it changed.
    bool checkSleep();
    // The frog's turn on bubble: a leap unless one is under way (then 0) or it
    // sleeps or just woke. bornThisTurn lists the bubbles frogs made or chose in
    // this turn, and gains this frog's. Answers start.
    float jumpToNextPos(MBubble* bubble, float start, std::vector<MBubble*>& bornThisTurn);
    // Where a frog on bubble may spit a bubble, drawn; (-1, -1) for none.
    engine::Vec2 getNextPos(MBubble* bubble);
    // A bubble the frog may leap onto, drawn and marked born; (-1, -1) for none.
    engine::Vec2 getNextBubble(MBubble* bubble, std::vector<MBubble*>& bornThisTurn);
    static bool isCanJump(MBubble* b, const std::vector<MBubble*>& bornThisTurn);
    // The frog leaves: it falls off the screen after delay; answers delay.
    float explode(float delay) override;
    bool leavesOnPop(MBubble&, AttachPop step, bool) override { return step == AttachPop::AfterEffect; }
    bool leavesOnDrop(AttachDrop how) const override { return how != AttachDrop::BatFlight; }

    bool isAsleep() const { return _asleep; }
    bool isJumping() const { return _jumping; }
    QCoreSpine* getSpine() const { return _spine; }

    // The frogs of usable bubbles leap once the walk has found them all.
    void onTurnEnd(MBubble& bubble, TurnEndPass& pass) override;
    unsigned turnEndPhases() const override { return phaseBit(TurnEndPhase::CreateBubble); }
    // Checks only on a kind without a sleep rule of its own.
    SleepCheck checkSleep(MBubble& bubble, float time, SleepCheck kindAnswer) override;
    bool onBoardReady(MBubble& bubble) override;

protected:
    MAttachFrog() = default;
    bool jumpLogic(MBubble* bubble, float start, std::vector<MBubble*>& bornThisTurn);
    // Spits a bubble of a colour on screen into cell; false when no colour is drawn.
    bool spitBubble(const engine::Vec2& cell, float start, std::vector<MBubble*>& bornThisTurn);
    void readyToLeap(MBubble* from, const engine::Vec2& cell, float start);
    // The leap from from onto the bubble at cell.
    void delayFunc(MBubble* from, const engine::Vec2& cell);
    void deleteFromParent(float delay);

    QCoreSpine* _spine = nullptr;     // a child of the picture node
    engine::Node* _picture = nullptr;  // a child, or the shared bubble-effect node's during a leap
    bool _asleep = false;
    bool _jumping = false;
    bool _leaving = false;
};
