#pragma once
// The boosters in play, one record each: the booster's code, its name in logs
// and the runner's lines, and the maker of its object. The holder, the bar and
// the runner walk the records; none of them tests a booster code.
#include <vector>

#include "components/SkillsModule/SkillType.h"

class Skills;

struct SkillsRecord {
    SkillType type;
    const char* name;
    Skills* (*create)();
    // The skeleton that stands on the shooter while the player aims (with the
    // boosters' atlas), and its z there.
    const char* skeletonFile;
    int shooterZ;
    // The booster statistics of a combo-charged booster (bomb, rock): one
    // charged full, one charged use; none for boosters that never charge.
    void (*countCharged)();
    void (*countChargedUse)();
    // How the shooter aims it: past the first bubble met onto it (flash, rock),
    // along the first straight stretch only (rock). The cells it refuses to
    // land in are its object's rule (Skills::refusesLanding).
    bool aimsOverBubbles;
    bool aimsFirstStretchOnly;
};

class SkillsRegistry {
public:
    // The records in SkillType order.
    static const std::vector<SkillsRecord>& all();
    // None for a code without a record (SkillType_None among them).
    static const SkillsRecord* find(int type);
    // A new object of the booster (autoreleased) that knows its record; none
    // without a record.
    static Skills* create(int type);
};
