#pragma once
// The base of the attachments that ride on bubbles (bat, frog, switch, crab,
// frozen, leaves, cane, web and the others): a node in the board's attach layer
// that follows its bubble. Held by the bubble's attachments holder.
#include "core/board/BubbleTypes.h"
#include "engine/2d/Node.h"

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

protected:
    MAttach() = default;

    int _index = -1;
    int _parameter = 0;
};
