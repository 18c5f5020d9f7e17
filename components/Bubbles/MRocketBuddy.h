#pragma once
// The rocket bubble: a coloured bubble that matches like a plain one; when it
// pops, a rocket leaves it, flies a curved path to a bubble drawn among those on
// screen and pops that bubble with its group, as a shot of that colour would. A
// rocket bubble that falls launches nothing. The target draw is recorded.
#include <vector>

#include "core/board/MBubble.h"
#include "engine/base/WeakRef.h"

class MRocketBuddy : public MBubble {
public:
    static MRocketBuddy* create();
    // Always kind 214 drawn by its item; counts the bubble in the level model.
    bool initBase(int index, BubbleMode mode, BubType type, int colour,
                  const char* spriteName = nullptr) override;
    void refreshColorBlindness() override;
    void onBubColorSetted(int oldColour, int newColour) override;
    // Counts the rocket in the level flow before the base pop.
    float explode(float delay) override;
    // Launches the rocket.
    void explodeEffect() override;
    // The target: the recorded one while replaying, else drawn; none when none is left.
    MBubble* findTargetBubble();
    // The rocket's flight from from to to: an arc, then a straight run.
    engine::FiniteTimeAction* createFlyActionSequeue(const engine::Vec2& from, const engine::Vec2& to,
                                                     engine::Node* rotationTarget);
    // The strike at target (none: gone), then the rocket's end.
    static void strike(MBubble* target);
    // A rocket has ended, striking or not: the level flow's count goes down and,
    // with no targets left on the board, the level's end is checked.
    static void rocketEnded();

    // Whether a rocket has chosen the bubble as its target (it keeps that mark).
    static bool isTargeted(const MBubble* bubble);
    static void markTargeted(MBubble* bubble);

protected:
    MRocketBuddy() = default;

private:
    static std::vector<engine::WeakRef<MBubble>>& targeted();
};
