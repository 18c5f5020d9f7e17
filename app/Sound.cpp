#include "Sound.h"

#include "SingletonRegistry.h"
#include "engine/base/EngineConfig.h"
#include "engine/base/UserDefault.h"

Sound* Sound::s_shared = nullptr;

Sound* Sound::shared() {
    if (!s_shared) {
        s_shared = new Sound();
        REGISTER_SINGLETON_RESET(Sound);
    }
    return s_shared;
}

void Sound::resetForTest() {
    engine::safeRelease(s_shared);
}

Sound::Sound() {
    auto* settings = engine::UserDefault::getInstance();
    _musicEnabled = settings->getBoolForKey(kMusicEnabledKey, true);
    _effectsEnabled = settings->getBoolForKey(kSoundEnabledKey, true);
    engine::EngineConfig::setCCBAudioEnable(_effectsEnabled);
}

void Sound::pauseBackgroundMusic() {
    _musicPaused = true;
}

void Sound::resumeBackgroundMusic() {
    if (_musicEnabled) _musicPaused = false;
}
