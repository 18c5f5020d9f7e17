#pragma once
// The taichi generator: a three-cell rabbit with a basket. It never pops in a
// chain. Each turn, and after each hit that leaves it standing, it throws an
// item of another level colour at a plain bubble on screen, which becomes the
// two-colour bubble of the pair; three hits knock it off the board. Asleep far
// above the board's bottom it neither throws nor answers hits with a throw.
#include "components/Bubbles/MBigBubble.h"

class QCoreSpine;

class MTaichiGeneratorBubble : public MBigBubble {
public:
    static MTaichiGeneratorBubble* create();
    // Always kind 180 drawn by its skeletons, colourless.
    bool initBase(int index, BubbleMode mode, BubType type, int colour,
                  const char* spriteName = nullptr) override;
    SleepCheck checkSleep(float time) override;
    virtual bool isOutOfRange() { return !isViewScreenIn(); }
    // One throw at target after start; answers its end time.
    virtual float generatBubble(float start, MBubble* target);
    // A chain popping beside it does not hit it.
    virtual float onAroundBubbleExplode(float delay) { return delay; }
    // One hit, reacting after delay; the third knocks it off.
    void onBeingHit(float delay);
    int getHitCount() const { return _hits; }
    bool isBusy() const { return _busy; }
    bool isAsleep() const { return _asleep; }
    void roundExplode(float delay, BubID) override { onAroundBubbleExplode(delay); }
    bool onBoosterHit(float delay) override {
        onBeingHit(delay);
        return true;
    }
    float onStriked(MBubble*) override {
        onBeingHit(0.f);
        return 0.f;
    }
    float onAfterExplodeStrike(BubID by) override;
    float drop(float delay) override;
    float drop_ghost(float delay) override { return drop(delay); }
    float forceExplode(float delay) override {
        drop(delay);
        return 0.f;
    }
    float getExplodeEffectTime() override { return 0.6666667f; }
    void explodeEffect() override {}
    void dropExplodeEffect() override {}
    void setPromptVisible(bool) override {}
    void onBubbleEnter() override {}
    void onBubbleExit() override {}
    static constexpr int kMaxHits = 3;
    void onTurnEnd(TurnEndPass& pass) override;
    float onChainPop(ChainPop& pop) override;

    // A plain bubble on screen drawn at random (recorded), or none.
    MBubble* randTarget();
    // Draws one of targets (recorded by its cell); none when there is none.
    static MBubble* drawTarget(const std::vector<MBubble*>& targets);
    // The thrown colour: a level colour other than the target's (recorded); 0 when the
    // level has no other colour.
    static int drawColour(int targetColour);
    // Turns the target into the bubble of the colour pair; none when the pair converts nothing.
    static MBubble* switch2taichiBubble(int pair, MBubble* target);
    // The level id of a colour pair; 0 for none.
    static int levelIdOfPair(int pair);
    // The rabbit's throw by the angle of the throw, and its wind-up.
    static const char* throwAnimation(const engine::Vec2& towardsTarget, float* windUp);
    // Where a hit's effect plays, in the board layer's space: the basket's bone
    // "bone_particle", else the basket's own position (logged once), else the generator's.
    engine::Vec2 hitEffectPosition() const;
    // Its skeletons; none when their files give none.
    QCoreSpine* getRabbit() const { return _rabbit; }
    QCoreSpine* getBasket() const { return _basket; }
    QCoreSpine* getHeldItem() const { return _held; }

protected:
    MTaichiGeneratorBubble() = default;

private:
    QCoreSpine* _rabbit = nullptr;  // the item skeleton
    QCoreSpine* _basket = nullptr;  // a child of the rabbit
    QCoreSpine* _held = nullptr;    // on the rabbit's "bone_ball" slot
    int _hits = 0;
    bool _asleep = false;
    bool _busy = false;
};
