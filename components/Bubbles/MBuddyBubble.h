#pragma once
// The buddy held on the board of a rescue level: matched like a plain bubble,
// but never dropped: popped or cut loose it is collected and its feather flies
// to the top bar; carrying a bat it is flown to a free cell instead. The base of
// the special buddies.
#include "core/board/MBubble.h"

class MBuddyBubble : public MBubble {
public:
    static MBuddyBubble* create();
    MBuddyBubble* asBuddy() override { return this; }
    // Always kind 232 in the skeletal mode; the skeleton "spine_ball_task" when it loads.
    bool initBase(int index, BubbleMode mode, BubType type, int colour,
                  const char* spriteName = nullptr) override;
    void refreshColorBlindness() override;
    void onBubColorSetted(int oldColour, int newColour) override;
    // The base pop, then the feather.
    float explode(float delay) override;
    void explodeEffect() override;
    // Collected, not dropped.
    float drop(float delay) override;
    // Pops only after the chain's drops.
    float onChainPop(ChainPop& pop) override;
    void drop_attachBat(float delay) override;
    float amx_disappear(float delay) override;
    void changeToFrozen() override;
    void wakeupfromFrozen(float delay) override;

    virtual float getBuddyScale() { return 1.f; }
    virtual void dropScore(float delay) {}
    // A free cell next to a bubble on screen, preferably one of colour; (0, 0) when none.
    virtual engine::Vec2 getDropGrid(int colour);
    virtual void buddyDrop(float delay) {}
    // The feather flight to the top bar's target; answers delay.
    virtual float addFeather(const engine::Vec2& position, float delay);
    int getFeathers() const { return _feathers; }

    // The danger warning, shown by the buddies that have its look.
    void alert();
    void safety();

protected:
    MBuddyBubble() = default;
    // Its item plays "alert" when the buddy is in danger (the coin and fly buddies).
    virtual bool hasAlertLook() const { return false; }
    // The feather of the item buddies (coin and fly buddy): the effect
    // "ef_3k_feather" flies from position (in the game scene) to the top bar's
    // target along a random curve; its arrival counts the buddy, and when it is
    // the level's last the level is won. Answers delay.
    float featherToTopBar(const engine::Vec2& position, float delay);

private:
    // A carry with nowhere to land once the level is won: the buddy goes on
    // playing its idle animations on the battle layer until it is collected.
    void cheerOnBattleLayer();

    int _feathers = 0;
};
