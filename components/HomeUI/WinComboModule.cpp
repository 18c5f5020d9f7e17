/*
 * Reads the saved streak once, at construction, and later writes the member and UserDefault
 * together, so reading the count never has to go back to the store.
 */
#include "components/HomeUI/WinComboModule.h"

#include "components/GamePower/GamePowerWinCombo.h"
#include "engine/base/UserDefault.h"

WinComboModule::WinComboModule() {
    _saved = engine::UserDefault::getInstance()->getIntegerForKey(kKeyCount, 0);
}

void WinComboModule::setContinuousSuccessCntSaveData(int count) {
    GamePowerWinCombo::getInstance();
    if (!GamePowerWinCombo::isUnlock()) return;
    _saved = count;
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setIntegerForKey(kKeyCount, count);
    store->flush();
}
