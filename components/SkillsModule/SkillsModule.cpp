/*
 * Answers questions about the boosters from a table filled in the constructor, and keeps the fired
 * and fulled sets in memory only. Lookups by type go through getSkillsInfo, whose null for an
 * unknown type becomes 0, -1 or false in the methods built on it. Two counters live in the stored
 * user defaults instead; setSkillsFired resets them.
 */
#include "components/SkillsModule/SkillsModule.h"

#include "SingletonRegistry.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/base/UserDefault.h"

namespace {
// The shop catalogue rows of the four boosters.
constexpr int kShopIdBomb = 18;
constexpr int kShopIdRainbow = 19;
constexpr int kShopIdFlash = 20;
constexpr int kShopIdRock = 21;

constexpr const char* kFulledButFailedKey = "UserData_FulledPropButFaildLevelContinueTimes";
constexpr const char* kLastGuideModeKey = "UserData_LastLevelGuidePropMode";
}  // namespace

SkillsModule* SkillsModule::getInstance() {
    // The order matters: the reset is registered while the slot is still empty, and once the slot
    // is filled exists is true and the registration is skipped.
    if (!SingletonSlot<SkillsModule>::exists()) REGISTER_SINGLETON_RESET(SkillsModule);
    return SingletonSlot<SkillsModule>::get();
}

void SkillsModule::resetForTest() {
    SingletonSlot<SkillsModule>::reset();
}

SkillsModule::SkillsModule() {
    _table[SkillType_Flash] = {ItemProp_Flash, kShopIdFlash, 18, 18};
    _table[SkillType_Bomb] = {ItemProp_Bomb, kShopIdBomb, 3, -1};
    _table[SkillType_Rainbow] = {ItemProp_Rainbow, kShopIdRainbow, 13, 13};
    _table[SkillType_Rock] = {ItemProp_Rock, kShopIdRock, 10, -1};
}

const SkillsInfo* SkillsModule::getSkillsInfo(SkillType type) const {
    auto it = _table.find(type);
    return it == _table.end() ? nullptr : &it->second;
}

int SkillsModule::skillsType2itemProp(SkillType type) const {
    const SkillsInfo* info = getSkillsInfo(type);
    return info ? info->itemId : 0;
}

SkillType SkillsModule::itemProp2SkillType(int itemProp) const {
    // Filled on the first call and not again, so a row changed later is not seen here. emplace
    // keeps the first type if two rows share an item.
    if (_itemToSkill.empty()) {
        for (const auto& [type, info] : _table) _itemToSkill.emplace(info.itemId, type);
    }
    auto it = _itemToSkill.find(itemProp);
    return it == _itemToSkill.end() ? SkillType_None : it->second;
}

bool SkillsModule::isSkillsUnlock(SkillType type) const {
    const SkillsInfo* info = getSkillsInfo(type);
    // The bomb has unlock level 3: with last level 2 the sum is 3 and it is unlocked, with 1 it is
    // 2 and it is not.
    return info && MPlayerData::getInstance()->getLastLevel() + 1 >= info->unlockLevel;
}

int SkillsModule::getUnlockLevel(SkillType type) const {
    const SkillsInfo* info = getSkillsInfo(type);
    return info ? info->unlockLevel : -1;
}

SkillType SkillsModule::whichSkillsInGuide(int level, const std::vector<SkillType>& candidates) const {
    for (SkillType type : candidates) {
        const SkillsInfo* info = getSkillsInfo(type);
        // The order of the candidates decides if two boosters share an unlock level.
        if (info && info->unlockLevel == level) return type;
    }
    return SkillType_None;
}

SkillType SkillsModule::anyInGameSkillsGuide(int level) const {
    static const std::vector<SkillType> kGuideOrder = {SkillType_Bomb, SkillType_Flash, SkillType_Rainbow,
                                                       SkillType_Rock};
    return whichSkillsInGuide(level, kGuideOrder);
}

void SkillsModule::setSkillsFired(SkillType type, bool fired) {
    if (fired) {
        _fired.insert(type);
    } else {
        _fired.erase(type);
    }
    if (type == SkillType_Bomb || type == SkillType_Rock) {
        engine::UserDefault* store = engine::UserDefault::getInstance();
        store->setIntegerForKey(kFulledButFailedKey, 0);
        store->setIntegerForKey(kLastGuideModeKey, 0);
    }
}

void SkillsModule::setSkillsFulled(SkillType type, bool fulled) {
    if (fulled) {
        _fulled.insert(type);
    } else {
        _fulled.erase(type);
    }
}

void SkillsModule::celanSkillsFulledAndFired() {
    _fired.clear();
    _fulled.clear();
}
