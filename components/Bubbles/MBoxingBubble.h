#pragma once
// The boxing bubble: a coloured bubble that, when it pops, throws a dart up
// through as many as six cells in a zigzag (starting on the side away from
// where the last shot struck), hitting what it meets one cell after another.
// No level id makes it.
#include <string>

#include "core/board/MBubble.h"

class MBoxingBubble : public MBubble {
public:
    static MBoxingBubble* create();
    // Hit delays of a dart's cells: a dart of n cells uses the first n.
    static constexpr float _animTimeMatrix[6] = {0.2f, 0.6f, 0.96f, 1.2f, 1.43f, 1.63f};
    static constexpr int kMaxCells = 6;

    // The skeleton "spine_213dart" in the colour's skin; the kind as given.
    bool initBase(int index, BubbleMode mode, BubType type, int colour,
                  const char* spriteName = nullptr) override;
    // The base pop, then the dart; answers the later end.
    float explode(float delay) override;
    // The dart after delay; answers its end (delay when it has no cell).
    float startup(float delay);
    // The cells the dart passes, in order: from the bubble's cell upward,
    // alternating right and left, never into the top row.
    std::vector<engine::Vec2> dartCells() const;
    static std::string getEffectStr(int colour);
    void changeToFrozen() override;
    void wakeupfromFrozen(float delay) override;
    void playEnterAnim() override {}

protected:
    MBoxingBubble() = default;

private:
    // Hits the bubble in the i-th cell of the dart at t; false when only an
    // attachment (cane, ice, closed switch) took the hit.
    bool hitCell(MBubble* target, float t, std::vector<MBubble*>& hitGenerators);
    bool _fired = false;
};
