#pragma once
// The boosters' in-level tips; reset at every level entry.
#include "SingletonRegistry.h"
#include "common/support/SingletonSlot.h"

class SkillsTips {
public:
    static SkillsTips* getInstance() {
        if (!SingletonSlot<SkillsTips>::exists()) REGISTER_SINGLETON_RESET(SkillsTips);
        return SingletonSlot<SkillsTips>::get();
    }
    static void resetForTest() { SingletonSlot<SkillsTips>::reset(); }

    void reset() { ++_resets; }
    int getResetCount() const { return _resets; }

private:
    int _resets = 0;
};
