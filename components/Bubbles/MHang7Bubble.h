#pragma once
// The flower bubble: a bud that blooms the first time it is on the screen; a
// bloomed flower with no usable neighbour pops by itself at a turn's end. It
// never falls: cut loose, it pops in place. It matches like a plain bubble.
#include <string>

#include "core/board/MBubble.h"

class MHang7Bubble : public MBubble {
public:
    static MHang7Bubble* create();
    // Mode 2 and kind 217 whatever is passed; the flower skeleton plays its bud.
    bool initBase(int index, BubbleMode mode, BubType type, int colour,
                  const char* spriteName = nullptr) override;
    // After the board has moved: blooms when on the screen and not iced over.
    virtual void enterAnim();
    void showFlower();
    // The flower's turn step; answers its end time.
    virtual float updateAround(float start);
    // Asks each valid neighbour without a tendril for one.
    bool initAround();
    bool isBloomed() const { return _bloomed; }

    float onAfterExplodeStrike(BubID by) override;
    void changeToFrozen() override;
    void wakeupfromFrozen(float delay) override;
    // A flower never falls: it pops where it is.
    float drop(float delay) override { return explode(delay); }
    float drop_ghost(float delay) override { return explode(delay); }
    float amx_disappear(float delay) override;
    float amx_disappear_drop(float delay) override;
    void explodeEffect() override {}
    void dropExplodeEffect() override;
    void cache() override {}
    // A live flower answers for its attachments: they check nothing.
    SleepCheck checkSleep(float time) override { return SleepCheck::Checked; }
    void onTurnEnd(TurnEndPass& pass) override;
    void onMovedDown() override { enterAnim(); }
    // A flower with a usable neighbour keeps its cirrus.
    bool keepsCirrus() override;

protected:
    MHang7Bubble() = default;

private:
    // The format name filled with the colour index.
    std::string anim(const char* prefix) const;
    // Neighbour cells holding a usable bubble, with their directions.
    int usableNeighbours(MBubble* out[6], int directions[6]) const;

    bool _bloomed = false;
};
