#pragma once
// The top block of the no-buddy mode, on the battle layer. Until it is built
// it only notes that its block was put on top.
#include "engine/2d/Node.h"

class NoBuddyBlock : public engine::Node {
public:
    static NoBuddyBlock* create() {
        auto* block = new NoBuddyBlock();
        return engine::finishCreate(block, block->init());
    }
    void addBlockOnTop() { _onTop = true; }
    bool isBlockOnTop() const { return _onTop; }

private:
    bool _onTop = false;
};
