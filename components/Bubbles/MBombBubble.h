#pragma once
// The bomb: colourless; when it pops it blows up its six neighbours. Bombs that
// touch go off together, each a tenth of a second after the one next to it that
// is nearer to the first; a shot landing beside a bomb sets it off.
#include "core/board/MBubble.h"

class MBombBubble : public MBubble {
public:
    static MBombBubble* create();
    // Always kind 111 drawn by its item; counts one bomb met.
    bool initBase(int index, BubbleMode mode, BubType type, int colour,
                  const char* spriteName = nullptr) override;
    void playEnterAnim() override;
    MBubble* copy() override;
    float onAfterExplodeStrike(BubID by) override { return explode(0.1f); }
    // The group blast; answers its latest end.
    float explode(float delay) override;
    float forceExplode(float delay) override { return MBubble::forceExplode(delay); }
    float getExplodeEffectTime() override { return 1.0f; }
    void explodeEffect() override;
    void dropExplodeEffect() override;
    // The blast of the six cells around centre at delay; answers its latest end.
    static float explodeAround(MBubble* centre, float delay);
    bool isChainLeader() const { return _chainLeader; }

protected:
    MBombBubble() = default;

private:
    bool _chainLeader = true;
    // The group search's marks and this bomb's delay in its group.
    bool _groupSeen = false;
    bool _groupVisited = false;
    float _groupDelay = 0.f;
};
