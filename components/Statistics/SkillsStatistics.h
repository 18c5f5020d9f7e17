#pragma once
// Per-level tallies of the bomb and rock boosters charged and fired; on the
// first twenty levels each is also counted in the analytics dictionary.
// Destroyed at every level reset.
#include "SingletonRegistry.h"
#include "common/support/SingletonSlot.h"

class SkillsStatistics {
public:
    static SkillsStatistics* getInstance() {
        if (!SingletonSlot<SkillsStatistics>::exists()) REGISTER_SINGLETON_RESET(SkillsStatistics);
        return SingletonSlot<SkillsStatistics>::get();
    }
    static void resetForTest() { destroyInstance(); }
    static void destroyInstance() { SingletonSlot<SkillsStatistics>::reset(); }
    static bool exists() { return SingletonSlot<SkillsStatistics>::exists(); }

    // A failed level with the booster charged and not fired: forwarded, on any level.
    void alterFaildTimesWithoutPropRocket(int n);
    void alterFaildTimesWithoutPropBomb(int n);
    // Boosters charged full in play, and fired.
    void alterPropBombPowerTotalNum(int n);
    void alterPropRockPowerTotalNum(int n);
    void alterPropBombPowerUseNum(int n);
    void alterPropRockPowerUseNum(int n);
    int getPropBombPowerTotalNum() const { return _bombCharged; }
    int getPropRockPowerTotalNum() const { return _rockCharged; }
    int getPropBombPowerUseNum() const { return _bombUsed; }
    int getPropRockPowerUseNum() const { return _rockUsed; }
    int getRocketsNums() const { return _rockCharged; }
    int useRocketsNums() const { return _rockUsed; }
    int getBombsNums() const { return _bombCharged; }
    int useBombsNums() const { return _bombUsed; }
    // The level index is below 20.
    static bool isCanStatistics();

private:
    int _bombCharged = 0;
    int _rockCharged = 0;
    int _bombUsed = 0;
    int _rockUsed = 0;
};
