#pragma once
// The level powers: which one is in use, and the adding of extra shots.
#include <functional>
#include <set>

#include "SingletonRegistry.h"
#include "common/support/SingletonSlot.h"

class GamePowerController {
public:
    static GamePowerController* getInstance() {
        if (!SingletonSlot<GamePowerController>::exists()) REGISTER_SINGLETON_RESET(GamePowerController);
        return SingletonSlot<GamePowerController>::get();
    }
    static void resetForTest() { SingletonSlot<GamePowerController>::reset(); }

    // Per level entry.
    void reset() { _usedPowers.clear(); }
    // -1: none.
    void setIsUsingPower(int power) { _usingPower = power; }
    int getUsingPower() const { return _usingPower; }
    bool isUsePower(int power) const { return _usedPowers.count(power) > 0; }
    void setUsePower(int power) { _usedPowers.insert(power); }
    // Plays "sg_addBubble.mp3", adds the shots to the level's steps and the
    // shooter's queue, then calls done.
    void addBubble(int shots, const std::function<void()>& done);

private:
    int _usingPower = -1;
    std::set<int> _usedPowers;
};
