#pragma once
// The colour-changing bubble: matches like a plain bubble of the colour it
// shows, and after every shot, while it is awake and in view, takes a colour
// drawn from the board's colours (through the recorder), cross-fading under
// a question mark.
#include "core/board/MBubble.h"

class QCoreSpine;

class MRandColorBubble : public MBubble {
public:
    static MRandColorBubble* create();
    ~MRandColorBubble() override;
    // A colour of 0 draws one of the level's colours, through the recorder.
    bool initBase(int index, BubbleMode mode, BubType type, int colour,
                  const char* spriteName = nullptr) override;
    int getShownColor() const { return _shownColor; }
    // "ball_<index>" with "_b" in colour-blind mode.
    static std::string getSkinName(int colour);
    // Shows colour (animated: a cross-fade); answers the larger of start and 0.5.
    virtual float switchColor(int colour, bool animate, float start);
    void onTurnEnd(TurnEndPass& pass) override;
    void playEnterAnim() override {}
    void cache() override {}

protected:
    MRandColorBubble() = default;

    int _shownColor = 0;
    // The two cross-fading skeletons in the item skeleton (retained).
    QCoreSpine* _fadeA = nullptr;
    QCoreSpine* _fadeB = nullptr;
};
