#include "components/Setting/SettingModule.h"

#include "GameBridge.h"

bool SettingModule::getNotificationEnable() const {
    return isAllowPushNotifications() && engine::UserDefault::getInstance()->getBoolForKey(kKeyNotification, true);
}

void SettingModule::setNotificationEnable(bool on) {
    if (!isAllowPushNotifications()) return;
    engine::UserDefault::getInstance()->setBoolForKey(kKeyNotification, on);
}
