#pragma once
// The base of the attachments that ride on bubbles (bat, frog, switch, crab,
// frozen, leaves, cane, web and the others): a node in the board's attach layer
// that follows its bubble. Held by the bubble's attachments holder.
#include "core/board/BubbleTypes.h"
#include "core/board/TurnEndPass.h"
#include "engine/2d/Node.h"

class MBubble;

class MAttach : public engine::Node {
public:
    // Keeps the cell index and the kind's parameter; attached to the board's
    // attach layer while a game scene is up.
    virtual bool initAttach(int index, int parameter);
    virtual AttachType getAttachType() const = 0;
    int getIndex() const { return _index; }
    int getParameter() const { return _parameter; }
    // Leaves its layer after delay seconds (its removal effect).
    virtual void removeWithEffect(float delay);
    // The attachment's part in a phase of the turn-end pass.
    virtual void onTurnEnd(MBubble& bubble, TurnEndPass& pass) {}
    // The sleep check of the bubble it rides on, after the kind's own answer.
    virtual SleepCheck checkSleep(MBubble& bubble, float time, SleepCheck kindAnswer) {
        return SleepCheck::None;
    }
    // The board has been set up; true when the attachment did something (the
    // holder then asks no further attachment).
    virtual bool onBoardReady(MBubble& bubble) { return false; }

protected:
    MAttach() = default;

    int _index = -1;
    int _parameter = 0;
};
