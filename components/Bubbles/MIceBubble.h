#pragma once
// The ice bubble: a colourless block that a chain of any colour takes in
// without passing through; hit by a plain bubble's chain or blast it thaws, in
// its cell, into a plain bubble of that colour (the same object, kind 213).
#include "core/board/MBubble.h"

class MIceBubble : public MBubble {
public:
    static MIceBubble* create();
    // Mode 1 and kind 103 whatever is passed; its item plays "normal".
    bool initBase(int index, BubbleMode mode, BubType type, int colour,
                  const char* spriteName = nullptr) override;
    void playEnterAnim() override;
    // Every colour reaches the ice; once thawed, the plain rule.
    bool isChained(int colour) override;
    // Thaws into the next id's colour when that is a plain bubble, else pops.
    float explode(float delay) override;
    float getExplodeEffectTime() override { return 0.53333336f; }
    void explodeEffect() override;
    void dropExplodeEffect() override;
    void cache() override;
    // The chain's kind and colour become the next id, then the ice is hit.
    float onChainPop(ChainPop& pop) override;
    void roundExplode(float delay, BubID by) override;
    bool isIce2Explode() const override { return _iceExplode; }
    void setIsIce2Explode(bool mark) override { _iceExplode = mark; }

protected:
    MIceBubble() = default;

private:
    bool isIce() const { return getBubType() == BubType_Ice; }
    // The thaw on screen: the item leaves, the plain sprite shows.
    void showThawed();

    bool _iceExplode = false;
};
