#pragma once
// The time poison: a three-cell creature with a counter of five turns and three
// lives. It counts down each turn it is in view; at the end of the count it
// steals up to three shots, which fly out of the shooter into it. A chain popping
// beside it stuns it for the turn; each direct hit costs a life; at the last it
// dies and flies off the screen. It never pops in a chain and gives no score.
#include "components/Bubbles/MBigBubble.h"
#include "engine/actions/ActionInterval.h"

class QCoreLayer;
namespace engine {
class Sprite;
}

class MTimePoisonBubble : public MBigBubble {
public:
    static MTimePoisonBubble* create();
    // Always kind 210 drawn by its item "ball_210Item".
    bool initBase(int index, BubbleMode mode, BubType type, int colour,
                  const char* spriteName = nullptr) override;
    // Out of the view window while asleep.
    virtual bool isOutOfRange() { return !isViewScreenIn() && _asleep; }
    SleepCheck checkSleep(float time) override;
    // The turn's count-down; answers its end time.
    virtual float countTimeLogic(float start);
    void onTurnEnd(TurnEndPass& pass) override;
    // Stunned: no count this turn.
    float onChainPop(ChainPop& pop) override;
    void setIsCount(bool counting);
    bool isCount() const { return _counting; }
    // Takes one life after delay; at its last it dies. Answers its end time.
    float updateLife(float delay);
    int getLife() const { return _life; }
    int getCounter() const { return _counter; }
    int getState() const { return _state; }
    bool isHitThisTurn() const { return _hitThisTurn; }
    void roundExplode(float, BubID) override { setIsCount(false); }
    bool onBoosterHit(float delay) override {
        updateLife(delay);
        return true;
    }
    bool onEffectHit(float delay, float& end) override {
        end = std::max(end, updateLife(delay));
        return true;
    }
    float onStriked(MBubble*) override { return 0.f; }
    float onAfterExplodeStrike(BubID by) override;
    float forceExplode(float delay) override;
    float drop(float delay) override;
    float drop_ghost(float delay) override { return drop(delay); }
    float getExplodeEffectTime() override { return 0.6666667f; }
    void explodeEffect() override {}
    void dropExplodeEffect() override {}
    void setPromptVisible(bool) override {}
    void onBubbleEnter() override {}
    void onBubbleExit() override {}
    // The role's idle by the counter.
    void normalAnim();
    // The counter's step; at its end the attack. Answers its end time.
    float updateTime(float start);
    // The attack: steals up to three shots; answers its end time.
    float animationStart(float start);

    // The flight-off's cubic curve from from to to, leaving from the right half or the left.
    static engine::BezierConfig deadFlightCurve(const engine::Vec2& from, const engine::Vec2& to, bool fromRight);

protected:
    MTimePoisonBubble() = default;

private:
    float createBubble(int n, float start);
    void onStolenArrived(int i, int n);
    // A stolen shot's tail of its colour, behind it and turned to angle.
    static void addTail(engine::Sprite* stolen, int colour, float angle);
    void playDeadAnim(float start);
    void playItem(const std::string& sequence, float delay, const std::string& then = "");
    QCoreLayer* role() const;
    QCoreLayer* counterLabel() const;

    int _counter = 5;
    int _life = 3;
    bool _asleep = false;
    bool _counting = true;
    bool _hitThisTurn = false;
    // 0 normal, 1 attacking, 2 dying or gone.
    int _state = 0;
};
