#pragma once
// The level powers: which are marked for the coming level, the prop id the
// gift-box unlock chose, the per-level prop counts, and the added-shots effect.
#include <functional>
#include <map>
#include <vector>

#include "SingletonRegistry.h"
#include "common/support/SingletonSlot.h"

class GamePowerController {
public:
    static GamePowerController* getInstance() {
        if (!SingletonSlot<GamePowerController>::exists()) REGISTER_SINGLETON_RESET(GamePowerController);
        return SingletonSlot<GamePowerController>::get();
    }
    static void resetForTest() { SingletonSlot<GamePowerController>::reset(); }
    // Reads the prop id ("UserData_PropID") and the gift-guide bits ("UserData_GiftGuide").
    GamePowerController();

    // Per level reset: the use-prop counts hold the props 0, 2, 3, 4 and 5 at 0.
    void reset();
    const std::map<int, int>& getUsePropCounts() const { return _usePropCounts; }
    // -1: none.
    void setIsUsingPower(int power) { _usingPower = power; }
    int getUsingPower() const { return _usingPower; }

    // The powers marked for the coming level, by power id (0 to 30; others are ignored).
    void setUsePower(int powerId, bool on);
    bool isUsePower(int powerId) const;
    void resetPower() { _usePowerBits = 0; }

    // Stored under "UserData_PropID"; -1 until set.
    void setPropID(int id);
    int getPropID() const { return _propId; }
    int getGiftGuideBits() const { return _giftGuideBits; }

    // n more shots: the luck count and the level's shots grow by n at once; a
    // gift shows in the middle of the board and n balls fan out from it into the
    // shooter, the last one's arrival shows the count and runs done. Without a
    // game scene (or its shooter) done runs at once.
    void addBubble(int n, const std::function<void()>& done);
    // The fan angles of n balls in ball order, degrees: odd n 0, +15, -15, +30,
    // -30 ...; even n -15, +15, -30, +30 ...
    static std::vector<float> fanAngles(int n);

private:
    std::map<int, int> _usePropCounts;
    int _usingPower = -1;
    int _propId = -1;
    int _giftGuideBits = 0;
    int _usePowerBits = 0;
};
