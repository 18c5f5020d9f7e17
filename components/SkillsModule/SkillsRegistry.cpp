/*
 * Keeps one fixed table of boosters and answers lookups by type code. Creating a booster finds its
 * record, calls the maker stored there and hands the record to the new object.
 */
#include "components/SkillsModule/SkillsRegistry.h"

#include "components/SkillsModule/SkillsBomb.h"
#include "components/SkillsModule/SkillsFlash.h"
#include "components/SkillsModule/SkillsRainbow.h"
#include "components/SkillsModule/SkillsRock.h"
#include "components/Statistics/SkillsStatistics.h"

namespace {

// Gives each booster class a plain function of one signature, so that its create can sit in the
// table as a pointer returning the base type.
template <class T>
Skills* make() {
    return T::create();
}

}  // namespace

const std::vector<SkillsRecord>& SkillsRegistry::all() {
    // Built on the first call and constant afterwards, so the record pointers handed out by find
    // stay valid.
    static const std::vector<SkillsRecord> kRecords = {
        {SkillType_Flash, "flash", &make<SkillsFlash>, "spine_prop_flash.skel", 1, nullptr, nullptr, true,
         false},
        {SkillType_Bomb, "bomb", &make<SkillsBomb>, "spine_prop_bomb.skel", 1,
         [] { SkillsStatistics::getInstance()->alterPropBombPowerTotalNum(1); },
         [] { SkillsStatistics::getInstance()->alterPropBombPowerUseNum(1); }, false, false},
        {SkillType_Rainbow, "rainbow", &make<SkillsRainbow>, "spine_prop_star.skel", 2, nullptr, nullptr,
         false, false},
        {SkillType_Rock, "rock", &make<SkillsRock>, "spine_prop_rocket.skel", 2,
         [] { SkillsStatistics::getInstance()->alterPropRockPowerTotalNum(1); },
         [] { SkillsStatistics::getInstance()->alterPropRockPowerUseNum(1); }, true, true},
    };
    return kRecords;
}

const SkillsRecord* SkillsRegistry::find(int type) {
    for (const SkillsRecord& record : all()) {
        if (record.type == type) return &record;
    }
    return nullptr;
}

Skills* SkillsRegistry::create(int type) {
    const SkillsRecord* record = find(type);
    Skills* object = record ? record->create() : nullptr;
    // The record is set after the maker returns, so a booster's own create and init run without
    // it.
    if (object) object->setRecord(record);
    return object;
}
