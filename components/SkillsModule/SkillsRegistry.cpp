#include "components/SkillsModule/SkillsRegistry.h"

#include "components/SkillsModule/SkillsBomb.h"
#include "components/SkillsModule/SkillsFlash.h"
#include "components/SkillsModule/SkillsRainbow.h"
#include "components/SkillsModule/SkillsRock.h"
#include "components/Statistics/SkillsStatistics.h"

namespace {

template <class T>
Skills* make() {
    return T::create();
}

}  // namespace

const std::vector<SkillsRecord>& SkillsRegistry::all() {
    static const std::vector<SkillsRecord> kRecords = {
        {SkillType_Flash, "flash", &make<SkillsFlash>, nullptr, nullptr, true, false, false},
        {SkillType_Bomb, "bomb", &make<SkillsBomb>,
         [] { SkillsStatistics::getInstance()->alterPropBombPowerTotalNum(1); },
         [] { SkillsStatistics::getInstance()->alterPropBombPowerUseNum(1); }, false, false, false},
        {SkillType_Rainbow, "rainbow", &make<SkillsRainbow>, nullptr, nullptr, false, false, true},
        {SkillType_Rock, "rock", &make<SkillsRock>,
         [] { SkillsStatistics::getInstance()->alterPropRockPowerTotalNum(1); },
         [] { SkillsStatistics::getInstance()->alterPropRockPowerUseNum(1); }, true, true, false},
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
    return record ? record->create() : nullptr;
}
