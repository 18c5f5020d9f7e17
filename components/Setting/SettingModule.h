#pragma once
// The settings' switches that level play reads.
#include "SingletonRegistry.h"
#include "common/support/SingletonSlot.h"

class SettingModule {
public:
    static SettingModule* getInstance() {
        if (!SingletonSlot<SettingModule>::exists()) REGISTER_SINGLETON_RESET(SettingModule);
        return SingletonSlot<SettingModule>::get();
    }
    static void resetForTest() { SingletonSlot<SettingModule>::reset(); }

    bool getVibrateEnable() const { return _vibrate; }
    void setVibrateEnable(bool on) { _vibrate = on; }
    // The render-texture switch: the game scene captures each frame while it is on.
    bool isRTEnabled() const { return _renderTexture; }
    void setRTEnabled(bool on) { _renderTexture = on; }

private:
    bool _vibrate = true;
    bool _renderTexture = true;
};
