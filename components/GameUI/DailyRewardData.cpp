#include "DailyRewardData.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "ConfigUtils.h"
#include "SingletonRegistry.h"
#include "TimeModule.h"
#include "components/HomeUI/LifeValueNode.h"
#include "components/HomeUI/MTopbar.h"
#include "core/gamedata/GameDataTypes.h"
#include "core/gamedata/ItemModule.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/base/UserDefault.h"

namespace {
std::unique_ptr<DailyRewardData>& instanceSlot() {
    static std::unique_ptr<DailyRewardData> instance;
    return instance;
}
engine::UserDefault* store() { return engine::UserDefault::getInstance(); }
constexpr int kUnlimitedLifeItem = 10;
constexpr int64_t kDay = 86400;

std::string timeText(int64_t seconds) {
    char text[32];
    std::snprintf(text, sizeof(text), "%" PRId64, seconds);
    return text;
}
}  // namespace

DailyRewardData* DailyRewardData::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        slot = std::make_unique<DailyRewardData>();
        REGISTER_SINGLETON_RESET(DailyRewardData);
        slot->init();
    }
    return slot.get();
}

void DailyRewardData::resetForTest() { instanceSlot().reset(); }

bool DailyRewardData::init() {
    _items.clear();
    const std::string text = store()->getStringForKey(kItemsKey, "");
    if (!text.empty()) ConfigUtils::split2pairList(text, _items, ';', '-');
    return true;
}

void DailyRewardData::saveData(int id, int count) {
    _items.emplace_back(id, count);
    store()->setStringForKey(kItemsKey, ConfigUtils::pairList2str(_items, ';', '-'));
}

void DailyRewardData::reset() {
    store()->setStringForKey(kItemsKey, "");
    _items.clear();
}

void DailyRewardData::setItemCount(int id, int count, bool) {
    const int amount = id == kUnlimitedLifeItem ? count * 60 : count;
    ItemModule::getInstance()->exchangeItems(IAPPlacement_DailyReward, id, amount, nullptr, false, 0.f, -1);
    if (id != kUnlimitedLifeItem) return;
    if (MTopbar* topbar = MTopbar::getInstance())
        if (LifeValueNode* lives = topbar->getLifeValueNode()) lives->refresh();
}

bool DailyRewardData::isUnlock() const {
    return MPlayerData::getInstance()->getLastLevel() >= kUnlockLevel && store()->getBoolForKey(kShownKey, false);
}

bool DailyRewardData::checkIsUnlock() {
    if (store()->getBoolForKey(kShownKey, false) || MPlayerData::getInstance()->getLastLevel() < kUnlockLevel)
        return false;
    store()->setBoolForKey(kShownKey, true);
    return isReady();
}

bool DailyRewardData::isReady() {
    if (!TimeModule::getInstance()->isServerTimeOK()) return false;
    checkReset();
    return store()->getBoolForKey(kShownKey, false) && !store()->getBoolForKey(kTakenKey, false);
}

void DailyRewardData::checkReset() {
    if (!store()->getBoolForKey(kShownKey, false)) return;
    TimeModule* time = TimeModule::getInstance();
    if (!time->isServerTimeOK()) return;
    const int64_t now = time->getServerTime();
    const std::string stored = store()->getStringForKey(kLastLoginKey, "");
    int64_t last = now;
    if (stored.empty())
        store()->setStringForKey(kLastLoginKey, timeText(now));
    else
        last = std::strtoll(stored.c_str(), nullptr, 10);
    TimeModule::Date date;
    TimeModule::getTimeDate(last, &date);
    const int64_t dayStart = last - date.hour * 3600 - date.minute * 60 - date.second;
    if (now <= dayStart + kDay) return;
    store()->setStringForKey(kLastLoginKey, timeText(now));
    store()->setBoolForKey(kTakenKey, false);
    if (now > dayStart + 2 * kDay) {
        MPlayerData::getInstance()->setConLoginDays(0);
        reset();
    }
}
