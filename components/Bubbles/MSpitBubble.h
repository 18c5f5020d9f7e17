#pragma once
// The spitter: once a shot, in the turn-end pass, an awake spitter in view
// spits a new plain bubble into the cell beside it on its side (kind 216 to the
// left, 125 to the right), pushing the row there one cell out when the row ends
// in a free cell. It faces left or right (direction 0 or 1) and sleeps out of view.
#include <string>

#include "core/board/MBubble.h"

class MSpitBubble : public MBubble {
public:
    static MSpitBubble* create();
    // Mode 2 and the template's kind (216 or 125); the skeleton's skin by colour.
    bool initBase(int index, BubbleMode mode, BubType type, int colour,
                  const char* spriteName = nullptr) override;
    // The way it faces (its pictures); the side it spits to is its kind's.
    void initWithDirection(int direction) { _direction = direction; }
    int getDirection() const { return _direction; }
    bool initWithAttach() override;
    void onAfterSetAttach(AttachType type) override;
    void wakeupfromFrozen(float delay) override;
    void explodeEffect() override;
    void cache() override {}
    // Falls asleep out of view and wakes in view; Changed when it did either.
    SleepCheck checkSleep(float time) override;
    void onTurnEnd(TurnEndPass& pass) override;

    // The spit to side 0 (left) or 1 (right) after start; answers its end time.
    float spitBubble(int side, float start);
    bool isSpitOutofRange() const;
    // Whether a bubble of that kind may be pushed by this spitter.
    bool isCanSpit(BubType kind);
    static bool isOutOfRange(int side, const engine::Vec2& cell);
    // A spitter's kind: 216 or 125.
    static bool isSpitBubble(BubType type) { return type == BubType_Spit || type == BubType_SpitD1; }
    float getSpitTime(float start);
    void playSpitNormalAnim();
    int getPendingSpits() const { return _pendingSpits; }
    bool isSleeping() const { return _sleeping; }
    bool canAct() const { return _canAct; }

protected:
    MSpitBubble() = default;

private:
    // The spitting show: the bat's part, the switch's part, the spitter's own.
    void playBatAnim(float delay);
    void playSwitchAnim(float delay);
    void playSpitAnim(float delay);
    // After delay, the spit's part of the attachments here with one of the traits.
    void playAttachSpitAnim(float delay, unsigned traits);
    // The spat bubbles move: the pushed ones one cell over, the new one shows.
    void afterDelay(int step, const BubbleArray& moving);
    void callBack();
    std::string spitAnimName();
    // Clears the spit list, letting its bubbles go.
    void clearSpitList() { _spitList.clear(); }

    int _direction = 0;
    int _pendingSpits = 0;
    bool _sleeping = false;
    bool _canAct = true;
    // The bubbles of the spit in progress: the pushed ones nearest first, the new one last.
    BubbleArray _spitList;
    int _spitStep = 1;
};
