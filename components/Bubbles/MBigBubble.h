#pragma once
// A bubble that covers its neighbouring cells as well.
#include "core/board/MBubble.h"

class MBigBubble : public MBubble {
public:
    static MBigBubble* create();
    // Sets up the covered cells around index.
    virtual void initAroundBubble3(int index) {}

protected:
    MBigBubble() = default;
};
