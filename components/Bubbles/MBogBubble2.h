#pragma once
// The eater: a colourless creature whose open mouth eats a shot that stays
// beside it. A switching eater (mode 1) opens and closes once per turn; a
// fixed one (mode 0) stays open.
#include "core/board/MBubble.h"

class MBogBubble2 : public MBubble {
public:
    static MBogBubble2* create(int index, int flag);
    // Answers the end time of the switch.
    virtual float switchStatus(bool open, float start, bool animate);
    int getMode() const { return _flag; }
    bool getStatus() const { return _open; }
    virtual bool isSwallow(int shotKind) { return _open; }
    // The eating effect on the victim; answers its length.
    virtual float playAnim(MBubble* shot, int colour);
    bool isChained(int colour) override { return false; }
    float getExplodeEffectTime() override { return 0.7f; }
    void explodeEffect() override;
    void dropEffect() override;
    void playEnterAnim() override { switchStatus(_open, 0.f, false); }
    // An open mouth takes the shot off the board.
    float swallowShot(MBubble& shot) override;
    StrikeResistance getStrikeResistance() const override { return StrikeResistance_ClosedBog; }
    void onTurnEnd(TurnEndPass& pass) override;

protected:
    MBogBubble2() = default;

    int _flag = 0;
    bool _open = true;
};
