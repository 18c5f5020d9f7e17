#pragma once
// The air bubble a shot flies through.
#include "core/board/MBubble.h"

class MAirBubble : public MBubble {
public:
    static MAirBubble* create(int index);

protected:
    MAirBubble() = default;
};
