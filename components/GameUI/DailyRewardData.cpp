#include "DailyRewardData.h"

#include <memory>

#include "SingletonRegistry.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/base/UserDefault.h"

namespace {
std::unique_ptr<DailyRewardData>& instanceSlot() {
    static std::unique_ptr<DailyRewardData> instance;
    return instance;
}
}  // namespace

DailyRewardData* DailyRewardData::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        slot = std::make_unique<DailyRewardData>();
        REGISTER_SINGLETON_RESET(DailyRewardData);
    }
    return slot.get();
}

void DailyRewardData::resetForTest() {
    instanceSlot().reset();
}

bool DailyRewardData::isUnlock() const {
    return MPlayerData::getInstance()->getLastLevel() >= 12 &&
           engine::UserDefault::getInstance()->getBoolForKey(kShownKey, false);
}
