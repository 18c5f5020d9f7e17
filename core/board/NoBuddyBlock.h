#pragma once
// The block drawn across the top of the board in no-buddy levels, above the
// first row of bubbles. The game layer creates it on its battle layer in that
// mode only, so it scrolls with the board; it has no rules of its own.
#include "ccb/QCoreLayer.h"
#include "engine/2d/Node.h"
#include "engine/base/WeakRef.h"

class NoBuddyBlock : public engine::Node {
public:
    static NoBuddyBlock* create();

    // Loads "ui_GameTopBlock" at z 10, placed at (0, -50); answers 0.5. A file
    // that does not load leaves the block empty (logged by the loader).
    float addBlockOnTop();
    bool isBlockOnTop() const { return _onTop; }
    QCoreLayer* getTopBlock() const { return m_topBlock.get(); }

protected:
    NoBuddyBlock() = default;

private:
    engine::WeakRef<QCoreLayer> m_topBlock;
    bool _onTop = false;
};
