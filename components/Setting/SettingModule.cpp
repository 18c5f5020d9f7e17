/*
 * Keeps the player's switches in step with where each one lives. Vibration, notification, video-ad
 * and render-texture flags are held in memory and written through to UserDefault, while sound and
 * colour-blind calls go on to Sound and MPlayerData. The header's toggles read a getter and pass
 * its opposite to the setter, so a getter's repair or permission check also shapes a toggle.
 */
#include "components/Setting/SettingModule.h"

#include "GameBridge.h"
#include "app/Sound.h"
#include "components/Statistics/GTUserCustomIntDicMgr.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/base/Director.h"
#include "engine/base/UserDefault.h"
#include "engine/events/EventDispatcher.h"

namespace {
engine::UserDefault* settings() { return engine::UserDefault::getInstance(); }
}  // namespace

SettingModule::SettingModule()
    : _vibrate(settings()->getBoolForKey(kKeyVibrate, true)),
      _notification(settings()->getBoolForKey(kKeyNotification, true)),
      _videoAd(settings()->getBoolForKey(kKeyVideoAdEnable, true)),
      _renderTexture(settings()->getBoolForKey(kKeyRenderTexture, false)) {}

void SettingModule::setMusicEnable(bool on) {
    Sound::shared()->enableMusic(on);
    settings()->setBoolForKey(kKeyMusic, on);
}

// Not a plain read: with the mirror false and the service on, or the reverse, it turns both on and
// returns true, so a following toggle switches music off.
bool SettingModule::getMusicEnable() {
    const bool mirrored = settings()->getBoolForKey(kKeyMusic);
    const bool playing = Sound::shared()->isMusicEnable();
    if (mirrored == playing) return playing;
    setMusicEnable(true);
    return true;
}

void SettingModule::setEffectEnable(bool on) { Sound::shared()->enableSoundEffect(on); }

bool SettingModule::getEffectEnable() const { return Sound::shared()->isSoundEffectEnable(); }

void SettingModule::setVibrateEnable(bool on) {
    _vibrate = on;
    settings()->setBoolForKey(kKeyVibrate, on);
}

// The stored flag survives a system refusal: with the flag true this reads false while refused and
// true again once allowed, with no write.
bool SettingModule::getNotificationEnable() const { return _notification && isAllowPushNotifications(); }

void SettingModule::setNotificationEnable(bool on) {
    if (!isAllowPushNotifications()) return;
    _notification = on;
    settings()->setBoolForKey(kKeyNotification, on);
}

// The flag is set before the event goes out, so a listener calling getVideoAdEnable sees the new
// value. Setting the same value again stores and announces nothing.
void SettingModule::setVideoAdEnable(bool on) {
    if (on == _videoAd) return;
    _videoAd = on;
    settings()->setBoolForKey(kKeyVideoAdEnable, on);
    GTUserCustomIntDicMgr::getInstance()->setAdsEnabled(on);
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(kVideoAdSwitchChangedEvent);
}

void SettingModule::setRTEnabled(bool on) {
    if (on == _renderTexture) return;
    _renderTexture = on;
    settings()->setBoolForKey(kKeyRenderTexture, on);
}

void SettingModule::setColorBlindnessEnable(bool on) {
    MPlayerData::getInstance()->setColorBlindnessMode(on);
    GTUserCustomIntDicMgr::getInstance()->setIsColorBlindOpen(on);
}

bool SettingModule::getColorBlindnessEnable() const {
    return MPlayerData::getInstance()->isColorBlindnessMode();
}
