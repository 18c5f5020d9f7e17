#pragma once
// The localised shop name of a booster or power: its booster-table row names the
// catalogue row. Empty when either row is missing (the powers have no booster row).
#include <string>

#include "components/Shop/ShopModule.h"
#include "components/SkillsModule/SkillsModule.h"

inline std::string boosterItemName(SkillType type) {
    const SkillsInfo* row = SkillsModule::getInstance()->getSkillsInfo(type);
    const ShopItemInfo* item = row ? ShopModule::getInstance()->getItemInfo(row->shopId) : nullptr;
    return item ? item->name : std::string();
}
