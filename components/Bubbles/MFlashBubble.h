#pragma once
// The flash bubble: colourless; set off by any shot landing beside it or by any
// effect that pops it, it clears its whole row. A cane or a spider web on it
// takes the hit instead.
#include "core/board/MBubble.h"

class MFlashBubble : public MBubble {
public:
    static MFlashBubble* create();
    // Always kind 101 drawn by its item; counts one flash met.
    bool initBase(int index, BubbleMode mode, BubType type, int colour,
                  const char* spriteName = nullptr) override;
    void playEnterAnim() override;
    void changeToFrozen() override;
    void onAfterSetAttach(AttachType type) override;
    void wakeupfromFrozen(float delay) override;
    float onStriked(MBubble* shot) override;
    // 19/30 when it went off, else 0.
    float onAfterExplodeStrike(BubID by) override;
    float explode(float delay) override;
    // The row's blast; answers when its hits end.
    float forceExplode(float delay) override;
    float getExplodeEffectTime() override { return 1.3333334f; }
    void explodeEffect() override;
    void dropExplodeEffect() override;
    float drop(float delay) override;
    // Keeps still once it has gone off.
    bool bouncesOnLanding() const override { return !isExplode(); }
    void cache() override;
    MBubble* copy() override;
    // The length of the item's "open": the wait before the row is hit.
    float openTime();
    unsigned getWokenFrame() const { return _wokenFrame; }

protected:
    MFlashBubble() = default;

private:
    // A cane or a web takes the hit at delay; true when one did.
    bool shieldTakesHit(float delay);
    void playLook(const char* sequence, float delay = 0.f);
    void playOpenEffect(engine::Node* holder);

    unsigned _wokenFrame = 0;
};
