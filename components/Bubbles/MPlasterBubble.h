#pragma once
// The plaster: spreads over the board.
#include "core/board/MBubble.h"

class MPlasterBubble : public MBubble {
public:
    static MPlasterBubble* create();
    bool initBase(int index, BubbleMode mode, BubType type, int colour,
                  const char* spriteName = nullptr) override;
    int getNum() const { return _num; }
    void setNum(int num) {
        _num = num;
        if (num < 1 || num > 5) _dead = true;
    }
    bool getDead() const { return _dead; }
    void setDead(bool dead) { _dead = dead; }

protected:
    MPlasterBubble() = default;

    int _num = 5;
    bool _dead = false;
};
