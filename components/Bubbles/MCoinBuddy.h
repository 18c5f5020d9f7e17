#pragma once
// The coin buddy: a colourless buddy drawn by the item "ball_3k_136"; rescued,
// its feather flies to the top bar, and the last one rescued starts the win.
// No level id makes it.
#include "components/Bubbles/MBuddyBubble.h"

class MCoinBuddy : public MBuddyBubble {
public:
    static MCoinBuddy* create();
    // Always kind 136 with its item.
    bool initBase(int index, BubbleMode mode, BubType type, int colour,
                  const char* spriteName = nullptr) override;
    bool isChained(int colour) override { return false; }
    // Pops with the chain as a plain bubble does.
    float onChainPop(ChainPop& pop) override { return MBubble::onChainPop(pop); }
    void playEnterAnim() override;
    float getExplodeEffectTime() override { return 0.6666667f; }
    void explodeEffect() override {}
    float addFeather(const engine::Vec2& position, float delay) override {
        return featherToTopBar(position, delay);
    }

protected:
    MCoinBuddy() = default;
    bool hasAlertLook() const override { return true; }
};
