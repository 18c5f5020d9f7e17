#pragma once
// A covered cell of a big bubble; it stands for the big bubble at its head cell.
#include "core/board/MBubble.h"

class MHideBubble : public MBubble {
public:
    static MHideBubble* create();
    bool initBase(int index, BubbleMode mode, BubType type, int colour,
                  const char* spriteName = nullptr) override;
    int getHeadIndex() const { return _headIndex; }
    MBubble* getStrikeHead() override;
    void setHeadIndex(int index) { _headIndex = index; }

protected:
    MHideBubble() = default;

    int _headIndex = -1;
};
