#pragma once
// The rotating mouse: turns the bubbles around it.
#include "core/board/MBubble.h"

class MRotMouseBubble : public MBubble {
public:
    static MRotMouseBubble* create();
    bool initBase(int index, BubbleMode mode, BubType type, int colour,
                  const char* spriteName = nullptr) override;
    virtual void playRotateAnim(float start) {}
    void change2FaceSmall() { _smallFace = true; }
    void change2FaceBig() { _smallFace = false; }
    bool isSmallFace() const { return _smallFace; }
    // A small face beside another mouse, else a big one.
    void onBoardReady() override;

protected:
    MRotMouseBubble() = default;

    bool _smallFace = false;
};
