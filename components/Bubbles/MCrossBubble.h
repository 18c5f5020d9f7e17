#pragma once
// The cross: a coloured bubble carrying extra shots, 5 at first. Each shot that
// ends while it is in view lowers the number; at 0 it turns into a plain bubble
// of its colour. Popped with shots left it gives them to the player, and as many
// flyers travel to the move counter.
#include <vector>

#include "core/board/MBubble.h"

class MCrossBubble : public MBubble {
public:
    static MCrossBubble* create();
    // Always kind 218 drawn by its item of the colour.
    bool initBase(int index, BubbleMode mode, BubType type, int colour,
                  const char* spriteName = nullptr) override;
    void playEnterAnim() override;
    float getExplodeEffectTime() override { return 1.0f; }
    void explodeEffect() override;
    // Out of the grid, then the shots it still holds go to the player.
    float forceExplode(float delay) override;
    virtual bool isOutOfRange();
    SleepCheck checkSleep(float time) override;
    // True when the count went down from 5, 4, 3 or 2.
    virtual bool countLogic(float start);
    void onTurnEnd(TurnEndPass& pass) override;
    int getCrossCount() const { return _crossCount; }
    bool isOffScreen() const { return _offScreen; }
    // The flyers' angles for a count (degrees from the line to the move counter).
    static const std::vector<float>& flyerAngles(int count);

protected:
    MCrossBubble() = default;

private:
    void animationStart();
    void animFly(const std::vector<float>& angles, int n);
    void onFlyerArrived(int n);
    void playLight(const char* sequence, float delay);
    void playItem(const std::string& sequence, float delay);

    int _crossCount = 5;
    bool _bonusLabelShown = false;
    bool _offScreen = false;
};
