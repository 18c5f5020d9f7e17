#pragma once
// The arrow: a coloured bubble pointing in one of four directions. Popped for
// whatever reason it fires along its line and hits every bubble there in a fast
// cascade; a landing shot beside it sets it off whatever the colours; once a
// turn it turns to another direction at random (a recorded draw).
#include <vector>

#include "core/board/MBubble.h"

class MArrowBubble : public MBubble {
public:
    static MArrowBubble* create();
    // An arrow's kind: a template code (219 to 222) or the runtime code 223.
    static bool isArrowBubble(BubType type) { return type >= BubType_ArrowD2 && type <= BubType_Arrow; }
    // Always kind 223 drawn by its skeleton; counts one arrow met.
    bool initBase(int index, BubbleMode mode, BubType type, int colour,
                  const char* spriteName = nullptr) override;
    void initWithDirection(int direction);
    int getDirection() const { return _direction; }
    int getPreviousDirection() const { return _previousDirection; }
    bool isAsleep() const { return _asleep; }

    float onStriked(MBubble* shot) override;
    float onAfterExplodeStrike(BubID by) override;
    // Fires; answers 0 (the line's hits keep their own times).
    float explode(float delay) override;
    void explodeEffect() override;
    float drop(float delay) override;
    void cache() override {}
    // The turn; answers its end time.
    virtual float playAnimLogic(float start);
    float handleAnim();
    SleepCheck checkSleep(float time) override;
    void onTurnEnd(TurnEndPass& pass) override;

    // The firing walk from start: the latest end of its hits.
    float explodeLogic(float start);
    // One hit of the line at t; heads holds the big bubbles already hit.
    float arrowCauseExplode(MBubble* target, float t, std::vector<MBubble*>& heads);
    // The line of a direction from a cell, every cell walked (empty or not).
    static void lineCells(int direction, int column, int row, std::vector<engine::Vec2>& out);

    // Delay of the i-th cell of the line after the arrow's own start.
    static constexpr float animTimeList[12] = {0.26666668f, 0.27333334f, 0.28f,       0.28666666f,
                                               0.29333332f, 0.3f,        0.30666667f, 0.31333333f,
                                               0.32f,       0.32666665f, 0.33333334f, 0.34f};

protected:
    MArrowBubble() = default;

    int _direction = 0;
    int _previousDirection = 0;
    bool _asleep = false;
};
