#pragma once
// The player's switches: music and sound effects (kept by the sound service,
// music mirrored under "kMusic"), vibration, notifications, rewarded-video ads
// and the render-texture switch. The four own flags are read from stored
// settings once, when the instance is made; after that the flags are what
// counts and every change is stored at once. Engine thread only.
#include "SingletonRegistry.h"
#include "common/support/CustomEvents.h"
#include "common/support/SingletonSlot.h"

class SettingModule {
public:
    SettingModule();
    virtual ~SettingModule() = default;
    static SettingModule* getInstance() {
        if (!SingletonSlot<SettingModule>::exists()) REGISTER_SINGLETON_RESET(SettingModule);
        return SingletonSlot<SettingModule>::get();
    }
    // Drops the instance: the next getInstance reads the stored keys again, as a
    // restart does.
    static void resetForTest() { SingletonSlot<SettingModule>::reset(); }

    static constexpr const char* kKeyMusic = "kMusic";
    static constexpr const char* kKeyVibrate = "kVibrate";
    static constexpr const char* kKeyNotification = "kNotification";
    static constexpr const char* kKeyVideoAdEnable = "kVideoAdEnable";
    static constexpr const char* kKeyRenderTexture = "IS_RT_ENABLED";
    static constexpr const char* kVideoAdSwitchChangedEvent = CustomEvents::kOnVideoAdSwitchChanged;

    // Music: the sound service's switch, mirrored under "kMusic". When the two
    // disagree (a fresh install has no "kMusic") music is switched on.
    void setMusicEnable(bool on);
    bool getMusicEnable();
    // Sound effects: the sound service's switch alone.
    void setEffectEnable(bool on);
    bool getEffectEnable() const;

    void setVibrateEnable(bool on);
    bool getVibrateEnable() const { return _vibrate; }
    // Changes nothing while the system does not allow notifications, and reads
    // false then whatever the flag.
    void setNotificationEnable(bool on);
    bool getNotificationEnable() const;
    // A change is stored, told to the analytics counters and announced.
    void setVideoAdEnable(bool on);
    bool getVideoAdEnable() const { return _videoAd; }
    // The render-texture switch: the game scene captures each frame while it is on.
    void setRTEnabled(bool on);
    bool isRTEnabled() const { return _renderTexture; }
    // The colour-blind mode lives with the player's data; a change is told to the analytics counters.
    void setColorBlindnessEnable(bool on);
    bool getColorBlindnessEnable() const;

    // What a settings screen's switch does: the opposite of the current state.
    void toggleMusic() { setMusicEnable(!getMusicEnable()); }
    void toggleEffect() { setEffectEnable(!getEffectEnable()); }
    void toggleVibrate() { setVibrateEnable(!getVibrateEnable()); }
    void toggleVideoAd() { setVideoAdEnable(!getVideoAdEnable()); }
    void toggleColorBlindness() { setColorBlindnessEnable(!getColorBlindnessEnable()); }

private:
    bool _vibrate;
    bool _notification;
    bool _videoAd;
    bool _renderTexture;
};
