#pragma once
// The bog: an open bog swallows shots; a bog made with flag 0 never opens or closes.
#include "core/board/MBubble.h"

class MBogBubble2 : public MBubble {
public:
    static MBogBubble2* create(int index, int flag);
    // Answers the end time of the switch.
    virtual float switchStatus(bool open, float start, bool animate);
    int getMode() const { return _flag; }
    bool getStatus() const { return _open; }
    virtual bool isSwallow(int shotKind) { return _open; }
    virtual void playAnim(MBubble* shot, int colour) {}
    // An open mouth takes the shot off the board.
    float swallowShot(MBubble& shot) override;
    StrikeResistance getStrikeResistance() const override { return StrikeResistance_ClosedBog; }
    void onTurnEnd(TurnEndPass& pass) override;

protected:
    MBogBubble2() = default;

    int _flag = 0;
    bool _open = false;
};
