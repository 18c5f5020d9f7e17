#pragma once
// The settings' switches that level play and the shop read.
#include "SingletonRegistry.h"
#include "common/support/CustomEvents.h"
#include "common/support/SingletonSlot.h"
#include "engine/base/Director.h"
#include "engine/base/UserDefault.h"
#include "engine/events/EventDispatcher.h"

class SettingModule {
public:
    SettingModule() : _renderTexture(engine::UserDefault::getInstance()->getBoolForKey(kRenderTextureKey, false)) {}
    static SettingModule* getInstance() {
        if (!SingletonSlot<SettingModule>::exists()) REGISTER_SINGLETON_RESET(SettingModule);
        return SingletonSlot<SettingModule>::get();
    }
    static void resetForTest() { SingletonSlot<SettingModule>::reset(); }

    static constexpr const char* kKeyVideoAdEnable = "kVideoAdEnable";
    static constexpr const char* kVideoAdSwitchChangedEvent = CustomEvents::kOnVideoAdSwitchChanged;

    // The video-ad switch, on until the player turns it off.
    bool getVideoAdEnable() const {
        return engine::UserDefault::getInstance()->getBoolForKey(kKeyVideoAdEnable, true);
    }
    // Stores a changed switch and announces it.
    void setVideoAdEnable(bool on) {
        if (on == getVideoAdEnable()) return;
        engine::UserDefault::getInstance()->setBoolForKey(kKeyVideoAdEnable, on);
        engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
            kVideoAdSwitchChangedEvent);
    }

    static constexpr const char* kKeyNotification = "kNotification";
    // The notification switch (on until turned off), false while the system
    // does not allow notifications.
    bool getNotificationEnable() const;
    void setNotificationEnable(bool on);

    bool getVibrateEnable() const { return _vibrate; }
    void setVibrateEnable(bool on) { _vibrate = on; }
    // The render-texture switch: the game scene captures each frame while it is
    // on. Read once from "IS_RT_ENABLED" (off when absent), stored on each change.
    bool isRTEnabled() const { return _renderTexture; }
    void setRTEnabled(bool on) {
        if (on == _renderTexture) return;
        _renderTexture = on;
        engine::UserDefault::getInstance()->setBoolForKey(kRenderTextureKey, on);
    }

private:
    static constexpr const char* kRenderTextureKey = "IS_RT_ENABLED";

    bool _vibrate = true;
    bool _renderTexture;
};
