#pragma once
// The fixed table of the four in-level boosters and the booster state that
// outlives one screen: the boosters fired and fully charged in the current
// level, and the booster granted before the level. A singleton, engine thread.
#include <map>
#include <set>
#include <vector>

#include "common/support/SingletonSlot.h"
#include "components/SkillsModule/SkillType.h"
#include "core/gamedata/GameDataTypes.h"

// One row of the booster table.
struct SkillsInfo {
    // The booster's item in the inventory.
    int itemId = 0;
    // The shop catalogue row that sells it.
    int shopId = 0;
    // The level number (from 1) at which the booster comes into play.
    int unlockLevel = 0;
    // The level index (from 0) whose bar forces a guided use; -1 for none.
    int guideLevel = -1;
};

class SkillsModule {
public:
    static SkillsModule* getInstance();
    static void resetForTest();

    // Adds or replaces a row (tests: the level powers 5-7 have no row in this system).
    void setSkillsInfoForTest(SkillType type, const SkillsInfo& info) { _table[type] = info; }
    // None for SkillType_None and any value outside the table.
    const SkillsInfo* getSkillsInfo(SkillType type) const;
    // 0 when the type has no row.
    int skillsType2itemProp(SkillType type) const;
    // SkillType_None for every item that is not a booster.
    SkillType itemProp2SkillType(int itemProp) const;
    // The player's next level number (last level + 1) has reached the unlock level.
    bool isSkillsUnlock(SkillType type) const;
    // -1 when the type has no row.
    int getUnlockLevel(SkillType type) const;
    // The first candidate whose unlock level equals the level number; none otherwise.
    SkillType whichSkillsInGuide(int level, const std::vector<SkillType>& candidates) const;
    // The booster introduced at the level number (the level index + 1).
    SkillType anyInGameSkillsGuide(int level) const;

    SkillType getSkillTypeFromLevelStart() const { return _levelStartSkill; }
    void setSkillTypeFromLevelStart(SkillType type) { _levelStartSkill = type; }

    // Marking the bomb or the rock (either way) zeroes the stored counters of
    // failed levels with a full booster and of the last guided booster mode.
    bool isSkillsFired(SkillType type) const { return _fired.count(type) != 0; }
    void setSkillsFired(SkillType type, bool fired);
    bool isSkillsFulled(SkillType type) const { return _fulled.count(type) != 0; }
    void setSkillsFulled(SkillType type, bool fulled);
    void celanSkillsFulledAndFired();

private:
    friend class SingletonSlot<SkillsModule>;
    SkillsModule();

    std::map<SkillType, SkillsInfo> _table;
    SkillType _levelStartSkill = SkillType_None;
    std::set<SkillType> _fired;
    std::set<SkillType> _fulled;
    // Built from the table on the first reverse lookup.
    mutable std::map<int, SkillType> _itemToSkill;
};
