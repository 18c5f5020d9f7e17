#include "DailyRewardData.h"

#include "core/gamedata/MPlayerData.h"
#include "engine/base/UserDefault.h"

DailyRewardData* DailyRewardData::getInstance() {
    static DailyRewardData data;
    return &data;
}

bool DailyRewardData::isUnlock() const {
    return MPlayerData::getInstance()->getLastLevel() >= 12 &&
           engine::UserDefault::getInstance()->getBoolForKey(kShownKey, false);
}
