#pragma once
// The bubble creator: at every turn end it sends one new plain bubble of a
// shooter colour to the nearest free cell around it, flown in from its mouth.
#include "core/board/MBubble.h"

class MBubbleCreator : public MBubble {
public:
    static MBubbleCreator* create();
    // Always kind 117 with the item "ball_3k_117".
    bool initBase(int index, BubbleMode mode, BubType type, int colour,
                  const char* spriteName = nullptr) override;
    void playEnterAnim() override;
    float onStriked(MBubble* shot) override { return 0.f; }
    void cache() override;
    float getExplodeEffectTime() override { return 0.43333334f; }
    void explodeEffect() override;
    void dropExplodeEffect() override;
    // The turn end's new bubble; answers 0, or 0.8 of the scene's height when the
    // creator stands too high to send one.
    virtual float createNewBubble();
    void onTurnEnd(TurnEndPass& pass) override;
    // The free cells of the nearest ring around the creator that has any, each
    // once for every ring bubble beside it; none when the rings run out first.
    std::vector<engine::Vec2> findFreeCells() const;
    // Puts bubble in cell, hidden, and flies a copy of it there from the creator.
    void addBubbleInGrid(MBubble* bubble, const engine::Vec2& cell);

protected:
    MBubbleCreator() = default;
};
