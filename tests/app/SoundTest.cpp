// Music and effects under the two stored switches: every state, a restart,
// the repeat interval, delayed effects and both fades.
#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "CoreFunc.h"
#include "Sound.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/EngineConfig.h"
#include "engine/base/UserDefault.h"

namespace {

using engine::AudioEngine;
constexpr float kFrame = 1.f / 60.f;
constexpr const char* kMusic = "sh_map_1.mp3";
constexpr const char* kEffect = "sfx_pop.mp3";

class SoundTest : public AppTestFixture {
protected:
    void SetUp() override {
        AppTestFixture::SetUp();
        useSampleData();
        engine::Director::resetForTest();
        engine::Clock::resetForTest();
        AudioEngine::resetForTest();
    }
    void TearDown() override {
        AudioEngine::resetForTest();
        engine::Director::resetForTest();
        AppTestFixture::TearDown();
    }
    static Sound* sound() { return Sound::shared(); }
    // A new process: the instance reads the stored switches again.
    static void restart() {
        Sound::resetForTest();
        engine::UserDefault::resetForTest();
    }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) engine::Director::getInstance()->stepFrame(kFrame);
    }
};

TEST_F(SoundTest, SwitchesAreOnForANewInstallAndSurviveARestart) {
    EXPECT_TRUE(sound()->isMusicEnable());
    EXPECT_TRUE(sound()->isSoundEffectEnable());
    struct Case {
        bool music, effects;
    };
    for (const Case c : {Case{false, true}, Case{true, false}, Case{false, false}, Case{true, true}}) {
        sound()->enableMusic(c.music);
        sound()->enableSoundEffect(c.effects);
        restart();
        EXPECT_EQ(sound()->isMusicEnable(), c.music);
        EXPECT_EQ(sound()->isSoundEffectEnable(), c.effects);
        // UI-file timeline sounds follow the effects switch from the start.
        EXPECT_EQ(engine::EngineConfig::getCCBAudioEnable(), c.effects);
    }
    EXPECT_FALSE(sound()->switchMusic());
    EXPECT_TRUE(sound()->switchMusic());
    EXPECT_FALSE(sound()->switchSound());
    EXPECT_FALSE(engine::EngineConfig::getCCBAudioEnable());
}

TEST_F(SoundTest, MusicInEveryState) {
    // Off: the track runs silent, and switching on makes it heard from where it is.
    sound()->enableMusic(false);
    sound()->playBackgroundMusic(kMusic);
    const int id = sound()->getMusicIds().back();
    EXPECT_EQ(AudioEngine::getState(id), AudioEngine::AudioState::PLAYING);
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(id), 0.f);
    frames(60);
    sound()->enableMusic(true);
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(id), 1.f);
    EXPECT_GT(AudioEngine::getCurrentTime(id), 0.9f);

    // Pause silences; resume with music off leaves it paused and silent.
    sound()->pauseBackgroundMusic();
    EXPECT_EQ(AudioEngine::getState(id), AudioEngine::AudioState::PAUSED);
    sound()->enableMusic(false);
    sound()->resumeBackgroundMusic();
    EXPECT_EQ(AudioEngine::getState(id), AudioEngine::AudioState::PAUSED);
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(id), 0.f);
    sound()->enableMusic(true);
    EXPECT_EQ(AudioEngine::getState(id), AudioEngine::AudioState::PLAYING);

    // Tracks run together until the next playBackgroundMusic stops them all.
    sound()->playMoreBackgroundMusic(kMusic);
    ASSERT_EQ(sound()->getMusicIds().size(), 2u);
    const int second = sound()->getMusicIds().back();
    sound()->playBackgroundMusic(kMusic);
    EXPECT_EQ(sound()->getMusicIds().size(), 1u);
    EXPECT_EQ(AudioEngine::getState(id), AudioEngine::AudioState::ERROR);
    EXPECT_EQ(AudioEngine::getState(second), AudioEngine::AudioState::ERROR);

    // stopAll keeps the list of music ids.
    sound()->stopAll();
    EXPECT_EQ(sound()->getMusicIds().size(), 1u);
    EXPECT_EQ(AudioEngine::getPlayingAudioCount(), 0);
}

TEST_F(SoundTest, EffectsOffPlayNothingAndRepeatsWaitTheirInterval) {
    AudioEngine::play2d(kEffect);  // takes audio id 0, which reads like "dropped"
    sound()->enableSoundEffect(false);
    AudioEngine::clearCallLog();
    EXPECT_EQ(sound()->playSoundEffect(kEffect), 0);
    EXPECT_TRUE(AudioEngine::getCallLog().empty());
    sound()->enableSoundEffect(true);

    engine::Clock& clock = engine::Clock::getInstance();
    clock.setProcessorClockForTest(1000000);  // clock() ticks: microseconds; frames move it too
    EXPECT_NE(sound()->playSoundEffect(kEffect, false, 100), 0);
    clock.advanceProcessorClock(99 * 1000);
    EXPECT_EQ(sound()->playSoundEffect(kEffect, false, 100), 0);
    clock.advanceProcessorClock(1000);
    EXPECT_NE(sound()->playSoundEffect(kEffect, false, 100), 0);

    // A delayed effect takes its interval test when it is due.
    AudioEngine::clearCallLog();
    sound()->playSoundEffectForDelay(0.5f, kEffect, 10);
    frames(29);
    EXPECT_TRUE(AudioEngine::getCallLog().empty());
    frames(2);
    ASSERT_EQ(AudioEngine::getCallLog().size(), 1u);
    EXPECT_EQ(AudioEngine::getCallLog()[0].file, kEffect);
    // Due half a second after the last one let through: a 1000 ms interval drops it.
    sound()->playSoundEffectForDelay(0.5f, kEffect, 1000);
    frames(31);
    EXPECT_EQ(AudioEngine::getCallLog().size(), 1u);
}

TEST_F(SoundTest, FadesSilenceAtOnceOrStepByStep) {
    sound()->playBackgroundMusic(kMusic);
    const int music = sound()->getMusicIds().back();
    const int effect = sound()->playSoundEffect(kEffect, true);
    sound()->playAllFadeOut(1.5f);  // at once, not over 1.5 s
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(music), 0.f);
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(effect), 0.f);
    EXPECT_EQ(AudioEngine::getState(effect), AudioEngine::AudioState::PLAYING);

    // Not begun (time played 0): nothing is scheduled.
    const int fresh = sound()->playSoundEffect(kMusic, true);
    sound()->playFadeOutBySpeed(fresh, 0.05f);
    frames(30);
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(fresh), 1.f);

    // From 1.0 by 0.05 every 1/30 s: silent after 20 steps, two thirds of a second.
    sound()->playFadeOutBySpeed(fresh, 0.05f);
    frames(20);
    EXPECT_NEAR(AudioEngine::getVolume(fresh), 0.5f, 0.051f);
    frames(20);
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(fresh), 0.f);
    EXPECT_EQ(AudioEngine::getState(fresh), AudioEngine::AudioState::PLAYING);
}

}  // namespace
