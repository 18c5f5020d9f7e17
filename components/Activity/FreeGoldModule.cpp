/*
 * Counts watched videos per local day in UserDefault with a copy in memory; reading and adding
 * both go through checkData(), which starts from 0 when the stored day is not today.
 */
#include "components/Activity/FreeGoldModule.h"

#include "components/Activity/FreeGoldUI.h"
#include "engine/base/UserDefault.h"

void FreeGoldModule::checkData() {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    const std::string today = FreeGoldUI::today();
    if (store->getStringForKey(kKeyDay, "") == today) return;
    _count = 0;
    store->setStringForKey(kKeyDay, today);
    store->setIntegerForKey(kKeyTimes, 0);
}

int FreeGoldModule::getWatchedTimesToday() {
    // The stored count is read before checkData(), which can then zero it.
    if (!_loaded) {
        _count = engine::UserDefault::getInstance()->getIntegerForKey(kKeyTimes, 0);
        _loaded = true;
    }
    checkData();
    return _count;
}

void FreeGoldModule::addWatchedTimesToday() {
    checkData();
    ++_count;
    engine::UserDefault::getInstance()->setIntegerForKey(kKeyTimes, _count);
}
