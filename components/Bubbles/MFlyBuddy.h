#pragma once
// The fly buddy: a colourless buddy that a shot landing beside it sets free;
// its feather flies to the top bar like the coin buddy's. No level id makes it.
#include "components/Bubbles/MBuddyBubble.h"

class MFlyBuddy : public MBuddyBubble {
public:
    static MFlyBuddy* create();
    // Kind 128 (a kind of its own, so that the board does not take it for a
    // plain bubble of no colour) with the item "ball_3k_128".
    bool initBase(int index, BubbleMode mode, BubType type, int colour,
                  const char* spriteName = nullptr) override;
    bool isChained(int colour) override { return false; }
    float onStriked(MBubble* shot) override;
    float getExplodeEffectTime() override { return 0.6666667f; }
    void explodeEffect() override;
    void playEnterAnim() override;
    float addFeather(const engine::Vec2& position, float delay) override {
        return featherToTopBar(position, delay);
    }

protected:
    MFlyBuddy() = default;
    bool hasAlertLook() const override { return true; }
};
