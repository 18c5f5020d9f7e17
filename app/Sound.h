#pragma once
// Music and sound effects of the game, with the two switches of the settings
// screen kept in stored settings, the list of music tracks started here (paused,
// resumed and stopped together), minimum intervals between repeats of one
// effect, delayed effects and fade-outs. Created on first use, never destroyed.
// Engine-thread only.
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/base/Ref.h"

class Sound : public engine::Ref, public engine::AudioEngine {
public:
    static constexpr const char* kMusicEnabledKey = "BT_SND_KEY_MUSIC_ENABLED";
    static constexpr const char* kSoundEnabledKey = "BT_SND_KEY_SOUND_ENABLED";
    // Seconds between two steps of a fade by speed.
    static constexpr float kFadeStepInterval = 1.f / 30.f;

    static Sound* shared();
    static void resetForTest();

    // ---- switches (stored at every change) -----------------------------------------
    void enableMusic(bool on);
    bool switchMusic();
    // Effects already playing go on.
    void enableSoundEffect(bool on);
    bool switchSound();
    bool isMusicEnable() const { return _musicEnabled; }
    bool isSoundEffectEnable() const { return _effectsEnabled; }

    // ---- music ----------------------------------------------------------------------
    // Stops the tracks started here, then starts path.
    void playBackgroundMusic(const std::string& path);
    // Starts path once beside the running tracks; silent (volume 0) while music
    // is switched off, so switching it on makes it heard from where it is.
    void playMoreBackgroundMusic(const std::string& path);
    void stopBackgroundMusic();
    // Pauses every track started here and silences it.
    void pauseBackgroundMusic();
    // Resumes them at the music volume; nothing while music is switched off.
    void resumeBackgroundMusic();
    // Audio ids of the tracks started here, in start order (ended ones stay).
    const std::vector<int>& getMusicIds() const { return _musicIds; }

    // ---- effects ----------------------------------------------------------------------
    // The audio id, or 0 when effects are off (nothing plays).
    int playSoundEffect(const std::string& path) { return playSoundEffect(path, false); }
    int playSoundEffect(const std::string& path, bool loop);
    // Plays only when minInterval milliseconds passed since the last request of
    // path that was let through (CoreFunc::isIntervalTimeFinished); 0 when dropped.
    int playSoundEffect(const std::string& path, bool loop, int minInterval);
    // The same test and play after delay seconds.
    void playSoundEffectForDelay(float delay, const std::string& path, int minInterval);
    void stopSoundEffect(int id);
    // Every sound of the audio engine; the music list is kept.
    void stopAll();

    // ---- cache ---------------------------------------------------------------------------
    void preload(const std::string& path);
    // done(success) when the audio engine has finished preloading.
    void preload(const std::string& path, std::function<void(bool)> done);
    void remove(const std::string& path);

    // ---- fading --------------------------------------------------------------------------
    // Silences id at once (seconds is not used); the sound goes on playing.
    void playFadeOut(int id, float seconds);
    // The same for every live audio id, music and effects alike.
    void playAllFadeOut(float seconds);
    // Lowers the volume of id by step every 1/30 s until it is silent; nothing
    // for an id that has ended, is unknown or has not begun playing.
    void playFadeOutBySpeed(int id, float step);
    void playAllFadeOutBySpeed(float step);

private:
    Sound();

    float _musicVolume = 1.f;
    float _effectVolume = 1.f;
    bool _musicEnabled = true;
    bool _effectsEnabled = true;
    std::vector<int> _musicIds;
    static Sound* s_shared;
    // Names the fade timers "ScheduleKey_Sound_%d".
    static int _soundNum;
};
