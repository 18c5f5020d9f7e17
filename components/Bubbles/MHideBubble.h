#pragma once
// A covered cell of a big bubble: it only points back to the head cell, and
// whatever reaches it reaches the head. Never matched, popped or dropped itself.
#include "core/board/MBubble.h"

class MHideBubble : public MBubble {
public:
    static MHideBubble* create();
    bool initBase(int index, BubbleMode mode, BubType type, int colour,
                  const char* spriteName = nullptr) override;
    // A covered cell at index of the head at head (-1: none).
    bool init(int index, int head);
    using MBubble::init;
    int getHeadIndex() const { return _headIndex; }
    MBubble* getStrikeHead() override;
    void setHeadIndex(int index) { _headIndex = index; }

    bool isChained(int colour) override { return false; }
    float onStriked(MBubble* shot) override { return 0.f; }
    // The head takes its covered cells with it.
    float drop(float delay) override { return 0.f; }
    void explodeEffect() override {}
    void setPromptVisible(bool visible) override {}
    // The head's forced pop; delay when the head is gone.
    float forceExplode(float delay) override;

protected:
    MHideBubble() = default;

    AnchorField<int> _headIndex = -1;
};
