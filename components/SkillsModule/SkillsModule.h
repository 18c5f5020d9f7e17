#pragma once
// The boosters' table and state: the booster chosen on the level-start popup,
// the in-level booster guides, charge and fire state.
#include "SingletonRegistry.h"
#include "common/support/SingletonSlot.h"
#include "components/SkillsModule/SkillType.h"


// Where a booster's use comes from.
enum SkillsTag : int {
    SkillsTag_LevelStart = 3,
    SkillsTag_Continue = 4,
};

class SkillsModule {
public:
    static SkillsModule* getInstance() {
        if (!SingletonSlot<SkillsModule>::exists()) REGISTER_SINGLETON_RESET(SkillsModule);
        return SingletonSlot<SkillsModule>::get();
    }
    static void resetForTest() { SingletonSlot<SkillsModule>::reset(); }

    // -1 for none.
    int getSkillTypeFromLevelStart() const { return _levelStartSkill; }
    void setSkillTypeFromLevelStart(int skill) { _levelStartSkill = skill; }
    // The booster whose in-level guide belongs to a level (from 1); -1 when none.
    int anyInGameSkillsGuide(int) const { return -1; }
    bool isSkillsFulled(int) const { return false; }
    bool isSkillsFired(int) const { return false; }

private:
    int _levelStartSkill = -1;
};
