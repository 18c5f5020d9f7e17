#pragma once
// Music and sound effects of the game, with the two switches of the settings
// screen kept in stored settings. Created on first use, never destroyed.
#include <vector>

#include "engine/base/Ref.h"

class Sound : public engine::Ref {
public:
    static constexpr const char* kMusicEnabledKey = "BT_SND_KEY_MUSIC_ENABLED";
    static constexpr const char* kSoundEnabledKey = "BT_SND_KEY_SOUND_ENABLED";

    static Sound* shared();
    static void resetForTest();

    bool isMusicEnable() const { return _musicEnabled; }
    bool isSoundEffectEnable() const { return _effectsEnabled; }

    // Pauses every music track started here (and silences it).
    void pauseBackgroundMusic();
    // Resumes them when music is enabled.
    void resumeBackgroundMusic();
    // Whether the tracks stand paused (background).
    bool isMusicPaused() const { return _musicPaused; }

private:
    Sound();

    bool _musicEnabled = true;
    bool _effectsEnabled = true;
    bool _musicPaused = false;
    std::vector<int> _musicIds;
    static Sound* s_shared;
};
