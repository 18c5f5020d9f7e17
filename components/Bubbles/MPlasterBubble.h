#pragma once
// The plaster: a colourless bubble that counts down from 5, one step for each
// shot that ends while it is on screen, and at 0 hardens and spreads once onto
// the bubble below it to the left or right. Spreading onto a buddy loses the
// level, unless the level's buddy-guard power is in use. Plasters come only
// from spreading; no level template makes one.
#include "core/board/MBubble.h"

class CreateBubbleItem;

class MPlasterBubble : public MBubble {
public:
    static MPlasterBubble* create();
    // A plaster for the cell of grid index, counting from 5; none when its set-up fails.
    static MPlasterBubble* createAt(int index);
    bool initBase(int index, BubbleMode mode, BubType type, int colour,
                  const char* spriteName = nullptr) override;
    int getNum() const { return _num; }
    // Shows the old and new counts; a count outside 1..5 makes it dead.
    void setNum(int num);
    bool getDead() const { return _dead; }
    void setDead(bool dead) { _dead = dead; }

    bool isChained(int colour) override { return false; }
    float getExplodeEffectTime() override { return 0.6666667f; }
    void explodeEffect() override;
    void dropExplodeEffect() override;
    void playEnterAnim() override;
    void cache() override;
    // The count-down phase: counts, and at 0 notes the cell it spreads to.
    void onTurnEnd(TurnEndPass& pass) override;
    bool threatensBuddy() const override { return !_dead && _valid && !_asleep; }

protected:
    MPlasterBubble() = default;

    int _num = 5;
    bool _dead = false;
};
