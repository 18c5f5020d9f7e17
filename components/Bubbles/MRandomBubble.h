#pragma once
// The random-kind bubble: counts as every colour, so it links any group it
// touches without counting toward the three a group needs; when such a group
// pops it does not pop but turns, after its ring's delay, into a bubble of a
// kind drawn by weight (through the recorder). No level template makes one.
#include "core/board/MBubble.h"

class MRandomBubble : public MBubble {
public:
    static MRandomBubble* create();
    bool initBase(int index, BubbleMode mode, BubType type, int colour,
                  const char* spriteName = nullptr) override;

    bool isChained(int colour) override { return true; }
    // Waits for its replacement at the ring's delay.
    float onChainPop(ChainPop& pop) override;
    // The drawn bubble takes its cell; the board then drops what hangs free.
    void putBubbleForNextId() override;
    // A colour of the bubbles on the board that have not popped; 0 when none has one.
    static int getRandomNormalBubbleColor();
    float getExplodeEffectTime() override { return 0.43333334f; }
    void explodeEffect() override;
    void dropExplodeEffect() override;

    // The replacement table: item id and weight; 218 stands for a plain bubble.
    struct Replacement {
        int id;
        int weight;
    };
    static constexpr int kPlainEntry = 218;
    static const Replacement kReplacements[7];

protected:
    MRandomBubble() = default;
};
