/*
 * Plays music and effects through the inherited audio engine calls and keeps the ids of the music
 * tracks, so that they can be paused, resumed and stopped as a group. The two switches are read
 * from stored settings on construction and written back at every change. Music started while its
 * switch is off still runs, at volume 0, whereas an effect is not started at all. Lifecycle
 * handlers at the end pause and resume the music with the app.
 */
#include "Sound.h"

#include "CoreFunc.h"
#include "SingletonRegistry.h"
#include "common/support/AppLifecycleTable.h"
#include "engine/base/Director.h"
#include "engine/base/EngineConfig.h"
#include "engine/base/Scheduler.h"
#include "engine/base/UserDefault.h"

Sound* Sound::s_shared = nullptr;
int Sound::_soundNum = 0;

Sound* Sound::shared() {
    if (!s_shared) {
        s_shared = new Sound();
        REGISTER_SINGLETON_RESET(Sound);
    }
    return s_shared;
}

void Sound::resetForTest() {
    if (s_shared) {
        // Scheduled callbacks capture the raw pointer, so they go before the object does.
        // getInstanceIfCreated avoids building a director only to clean up.
        if (auto* director = engine::Director::getInstanceIfCreated())
            director->getScheduler()->unscheduleAllForTarget(s_shared);
    }
    engine::safeRelease(s_shared);
    _soundNum = 0;
}

Sound::Sound() {
    auto* settings = engine::UserDefault::getInstance();
    _musicEnabled = settings->getBoolForKey(kMusicEnabledKey, true);
    _effectsEnabled = settings->getBoolForKey(kSoundEnabledKey, true);
    // The engine has its own audio flag for CCB files; it is kept equal to the effects switch here
    // and in enableSoundEffect.
    engine::EngineConfig::setCCBAudioEnable(_effectsEnabled);
}

// ---- switches ------------------------------------------------------------------------

void Sound::enableMusic(bool on) {
    // Set before the branch below, because resumeBackgroundMusic returns at once while the flag is
    // false.
    _musicEnabled = on;
    engine::UserDefault::getInstance()->setBoolForKey(kMusicEnabledKey, on);
    if (on)
        resumeBackgroundMusic();
    else
        pauseBackgroundMusic();
}

bool Sound::switchMusic() {
    enableMusic(!_musicEnabled);
    return _musicEnabled;
}

void Sound::enableSoundEffect(bool on) {
    _effectsEnabled = on;
    engine::EngineConfig::setCCBAudioEnable(on);
    engine::UserDefault::getInstance()->setBoolForKey(kSoundEnabledKey, on);
}

bool Sound::switchSound() {
    enableSoundEffect(!_effectsEnabled);
    return _effectsEnabled;
}

// ---- music ------------------------------------------------------------------------------

void Sound::playBackgroundMusic(const std::string& path) {
    stopBackgroundMusic();
    playMoreBackgroundMusic(path);
}

void Sound::playMoreBackgroundMusic(const std::string& path) {
    // Tracks do not loop (second argument false). The volume depends on the switch, but the id is
    // recorded either way, so a later resume can raise the volume.
    const int id = play2d(path, false, _musicEnabled ? _musicVolume : 0.f);
    _musicIds.push_back(id);
}

void Sound::stopBackgroundMusic() {
    for (int id : _musicIds) stop(id);
    _musicIds.clear();
}

void Sound::pauseBackgroundMusic() {
    for (int id : _musicIds) {
        pause(id);
        setVolume(id, 0.f);
    }
}

void Sound::resumeBackgroundMusic() {
    // This also covers the return to the foreground: with music switched off, the tracks stay
    // paused.
    if (!_musicEnabled) return;
    for (int id : _musicIds) {
        resume(id);
        setVolume(id, _musicVolume);
    }
}

// ---- effects ------------------------------------------------------------------------------

int Sound::playSoundEffect(const std::string& path, bool loop) {
    if (!_effectsEnabled) return 0;
    return play2d(path, loop, _effectVolume);
}

int Sound::playSoundEffect(const std::string& path, bool loop, int minInterval) {
    // The interval is tested before the effects switch, so a request let through while effects are
    // off still starts a new interval for this path.
    if (!CoreFunc::isIntervalTimeFinished(path, minInterval)) return 0;
    return playSoundEffect(path, loop);
}

void Sound::playSoundEffectForDelay(float delay, const std::string& path, int minInterval) {
    // The lambda holds its own copy of path, since the caller's string may be gone by then. The
    // interval and the switch are tested when the delay ends, not when this is called.
    CoreFunc::delaySchedule(
        [this, path, minInterval](float) { playSoundEffect(path, false, minInterval); },
        this, delay);
}

void Sound::stopSoundEffect(int id) {
    stop(id);
}

void Sound::stopAll() {
    // The qualified name is needed: a plain stopAll() would call this method again without end.
    // The preload methods name the base class for the same reason.
    engine::AudioEngine::stopAll();
}

// ---- cache ------------------------------------------------------------------------------------

void Sound::preload(const std::string& path) {
    engine::AudioEngine::preload(path);
}

void Sound::preload(const std::string& path, std::function<void(bool)> done) {
    engine::AudioEngine::preload(path, std::move(done));
}

void Sound::remove(const std::string& path) {
    uncache(path);
}

// ---- fading -------------------------------------------------------------------------------------

void Sound::playFadeOut(int id, float) {
    setVolume(id, 0.f);
}

void Sound::playAllFadeOut(float seconds) {
    for (int id : getPlayingAudioIds()) playFadeOut(id, seconds);
}

void Sound::playFadeOutBySpeed(int id, float step) {
    // Each call takes a fresh number, even when it returns early below, so two fades never share a
    // timer key. Two fades of the same id therefore run side by side and their steps add up.
    const std::string key = "ScheduleKey_Sound_" + std::to_string(_soundNum);
    ++_soundNum;
    if (getDuration(id) <= 0.f || getCurrentTime(id) <= 0.f) return;
    auto* scheduler = engine::Director::getInstance()->getScheduler();
    scheduler->schedule(
        [this, id, step, key](float) {
            // From volume 1 with step 0.25 the timer sets 0.75, 0.5, 0.25 and 0, then unschedules
            // itself after four runs, about 0.13 s. The step must be positive, or the volume never
            // falls to the stopping point.
            const float volume = getVolume(id) - step;
            setVolume(id, volume);
            if (volume <= 0.f) engine::Director::getInstance()->getScheduler()->unschedule(key, this);
        },
        this, kFadeStepInterval, engine::Scheduler::REPEAT_FOREVER, 0.f, false, key);
}

void Sound::playAllFadeOutBySpeed(float step) {
    for (int id : getPlayingAudioIds()) playFadeOutBySpeed(id, step);
}

namespace {

// The background music pauses while the app is away.
void onBackground(AppLifecycle&) {
    Sound::shared()->pauseBackgroundMusic();
}

void onForeground(AppLifecycle&) {
    Sound::shared()->resumeBackgroundMusic();
}

// The constant exists for the side effect of its initialiser, which registers both handlers. Sound
// itself is only reached when an event arrives.
const bool kLifecycle = AppLifecycleTable::add({
    {AppLifecycleEvent::Background, "Sound::pauseBackgroundMusic", &onBackground},
    {AppLifecycleEvent::Foreground, "Sound::resumeBackgroundMusic", &onForeground},
});

}  // namespace
