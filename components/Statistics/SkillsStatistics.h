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

private:
    int _failedWithRocket = 0;
    int _failedWithBomb = 0;
};
