#pragma once
// The air bubble a shot flies through.
#include "core/board/MBubble.h"

class MAirBubble : public MBubble {
public:
    static MAirBubble* create(int index);
    // The air bubble a shot replaced: it pops without score.
    void explodeDeprecatedAirBubble() { forceExplode(0.f); }

protected:
    MAirBubble() = default;
};
