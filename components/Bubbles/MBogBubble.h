#pragma once
// The bog: a creature that swallows a shot landing beside it, chews it through
// two turn ends and is then hungry again. It never joins a chain, and a pop
// does not burst it: it falls instead. While hungry it wants the aimed shot
// (the aim marker shows its greedy look).
#include "core/board/MBubble.h"

class MBogBubble : public MBubble {
public:
    static MBogBubble* create();
    // Always kind 129 drawn by the skeleton "spine_ball_129".
    bool initBase(int index, BubbleMode mode, BubType type, int colour,
                  const char* spriteName = nullptr) override;
    // Whether the bog is eating now (its mouth shut to the aim's greedy mark).
    bool isBogEat() const { return _eating; }
    bool isChained(int colour) override { return false; }
    // The kinds it never swallows: fire, bomb, 112 and 150 to 152.
    static bool allowSwallow(BubType kind);

    // The swallow; answers 0.
    float onStriked(MBubble* shot) override;
    // The chewing count of one turn end.
    virtual void updateBog();
    void onTurnEnd(TurnEndPass& pass) override;
    bool isGreedyForAim() override;
    // The aiming reaction: "greedy" leans towards the aim, anything else turns away.
    void playAnim(const std::string& name);

    // A pop makes it fall; its end is the fall's plus the "dead" animation.
    float explode(float delay) override;
    float drop(float delay) override;
    float drop_ghost(float delay) override;
    float forceExplode(float delay) override;
    float amx_disappear(float delay) override;
    float amx_disappear_drop(float delay) override { return amx_disappear(delay); }
    float dropEffectStart(float delay) override;
    void changeToFrozen() override;
    void wakeupfromFrozen(float delay) override;
    float getExplodeEffectTime() override { return 0.93333334f; }
    void explodeEffect() override {}
    void dropExplodeEffect() override {}
    void dropEffect() override {}

    bool isEatLoopStarted() const { return _eatLoopStarted; }
    int getDigestTurns() const { return _digestTurns; }

protected:
    MBogBubble() = default;

private:
    // The fall of dropEffectStart: the "dead" look, then a gravity fall on the drop layer.
    void dropAnim();
    void playNormal();
    float deadLength() const;

    bool _eating = false;
    int _digestTurns = 0;
    bool _eatLoopStarted = false;
    bool _digestPending = false;
};
