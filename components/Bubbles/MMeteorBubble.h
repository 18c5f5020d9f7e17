#pragma once
// The meteor bubble: a colourless ghost that goes off when a shot lands next to
// it or an effect pops it, sending up to three flyers to bubbles in the lowest
// rows of the board, each popping its target. The targets are recorded draws.
#include <vector>

#include "core/board/MBubble.h"
#include "engine/base/WeakRef.h"

class MMeteorBubble : public MBubble {
public:
    static constexpr int kWindowRows = 11;
    static constexpr int kMaxTargets = 3;
    static constexpr float kFlight = 0.7f;

    static MMeteorBubble* create();
    // Mode 4 and kind 119 whatever is passed; the ghost skeleton, mirrored at random.
    bool initBase(int index, BubbleMode mode, BubType type, int colour,
                  const char* spriteName = nullptr) override;
    // Withdrawn from the shot's match: not valid, struck, exploded.
    float onStriked(MBubble* shot) override;
    // Back in play, then off.
    float onAfterExplodeStrike(BubID by) override;
    // Goes off once; answers the end of its last strike.
    float forceExplode(float delay) override;
    float drop(float delay) override;
    void explodeEffect() override {}
    void dropExplodeEffect() override;
    void playEnterAnim() override {}

    // The bubbles a meteor going off now would strike, in order.
    BubbleArray getMeteorTarget();
    // The strikes after delay; answers the latest end.
    float playMeteorAnim(float delay);
    // One flyer from one world point to another after delay; answers its end.
    float createFlyAnimation(const engine::Vec2& from, const engine::Vec2& to, float delay);
    bool isFired() const { return _fired; }

    // A bubble some meteor has struck: no other meteor takes it.
    static bool isTargeted(const MBubble* bubble);

protected:
    MMeteorBubble() = default;

private:
    static void markTargeted(MBubble* bubble);
    // May b be a target of this meteor?
    bool isCandidate(MBubble* b) const;

    bool _fired = false;
    // The bubbles meteors have struck (weak: they leave the board when struck).
    static std::vector<engine::WeakRef<MBubble>> s_targeted;
};
