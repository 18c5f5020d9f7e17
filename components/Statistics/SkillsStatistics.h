#pragma once
// Per-level booster counters; destroyed at every level entry.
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

    void alterFaildTimesWithoutPropRocket(int n) { _failedWithRocket += n; }
    void alterFaildTimesWithoutPropBomb(int n) { _failedWithBomb += n; }
    // Bombs and rockets charged full in play, and charged ones used.
    void alterPropBombPowerTotalNum(int n) { _bombCharged += n; }
    void alterPropRockPowerTotalNum(int n) { _rockCharged += n; }
    void alterPropBombPowerUseNum(int n) { _bombUsed += n; }
    void alterPropRockPowerUseNum(int n) { _rockUsed += n; }
    int getPropBombPowerTotalNum() const { return _bombCharged; }
    int getPropRockPowerTotalNum() const { return _rockCharged; }
    int getPropBombPowerUseNum() const { return _bombUsed; }
    int getPropRockPowerUseNum() const { return _rockUsed; }

private:
    int _failedWithRocket = 0;
    int _failedWithBomb = 0;
    int _bombCharged = 0;
    int _rockCharged = 0;
    int _bombUsed = 0;
    int _rockUsed = 0;
};
