// The settings switches: their defaults on a fresh install, each stored across
// a restart, the music mirror's reconciliation, and the switches that change
// nothing (same value, notifications refused by the system).
#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "Sound.h"
#include "components/Setting/SettingModule.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Director.h"
#include "engine/base/UserDefault.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"

namespace {

// Drives the settings singleton against the engine's key-value store, the sound service and a
// scripted Java answer for the notification permission, checking both what the getters return and
// which keys get written. The fixture also counts video-ad events on the current Director's
// dispatcher. A simulated restart drops the objects in memory, so the next getter has to load what
// was stored. Flags load on first use, so values prepared in the store must be there before a
// test's first settings() call.
class SettingModuleTest : public AppTestFixture {
protected:
    void SetUp() override {
        AppTestFixture::SetUp();
        engine::Director::resetForTest();
        engine::AudioEngine::resetForTest();
        allowNotifications(true);
        // Comes after the Director reset, because the listener belongs to the dispatcher of the
        // Director that exists now.
        _listener = engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
            SettingModule::kVideoAdSwitchChangedEvent, [this](engine::EventCustom*) { ++_videoAdEvents; });
    }
    void TearDown() override {
        // The callback captures this fixture, so it is taken off while the dispatcher it was added
        // to still exists.
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(_listener);
        engine::AudioEngine::resetForTest();
        engine::Director::resetForTest();
        AppTestFixture::TearDown();
    }
    static SettingModule* settings() { return SettingModule::getInstance(); }
    static engine::UserDefault* store() { return engine::UserDefault::getInstance(); }
    // A new process: the stored settings are read again from their file.
    static void restart() {
        // The Director is left alone here, so the video-ad listener stays registered across a
        // restart.
        SettingModule::resetForTest();
        Sound::resetForTest();
        engine::UserDefault::resetForTest();
    }
    static void allowNotifications(bool allowed) {
        java().setAnswer(kNativeUtilsClass, "isAllowPushNotifications", platform::JavaValue(allowed));
    }

    engine::EventListenerCustom* _listener = nullptr;
    int _videoAdEvents = 0;
};

TEST_F(SettingModuleTest, AFreshInstallHasEverySwitchOnButTheRenderTextureAndStoresTheMusicMirror) {
    // Has to run before the first settings() call: using the module is what stores the music key,
    // as the checks below show.
    EXPECT_FALSE(store()->hasKey(SettingModule::kKeyMusic));
    EXPECT_TRUE(settings()->getVibrateEnable());
    EXPECT_TRUE(settings()->getNotificationEnable());
    EXPECT_TRUE(settings()->getVideoAdEnable());
    EXPECT_FALSE(settings()->isRTEnabled());
    EXPECT_TRUE(settings()->getEffectEnable());
    EXPECT_TRUE(settings()->getMusicEnable());
    EXPECT_TRUE(store()->hasKey(SettingModule::kKeyMusic));
    EXPECT_TRUE(store()->getBoolForKey(SettingModule::kKeyMusic));
    // The music key is the exception; for these four, a default that was only read must leave no
    // key behind.
    for (const char* key : {SettingModule::kKeyVibrate, SettingModule::kKeyNotification,
                            SettingModule::kKeyVideoAdEnable, SettingModule::kKeyRenderTexture})
        EXPECT_FALSE(store()->hasKey(key)) << key << ": reading writes nothing";
}

TEST_F(SettingModuleTest, EachSwitchTurnedAwayFromItsDefaultIsReadBackAfterARestart) {
    // Each value is the opposite of its default, so a setting that was not stored would come back
    // as the default and fail.
    settings()->setMusicEnable(false);
    settings()->setEffectEnable(false);
    settings()->setVibrateEnable(false);
    settings()->setNotificationEnable(false);
    settings()->setVideoAdEnable(false);
    settings()->setRTEnabled(true);
    // The second round shows that loading the settings in the first one did not overwrite the
    // stored values.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        restart();
        // With the system saying yes, a false from getNotificationEnable can only come from the
        // stored flag.
        allowNotifications(true);
        EXPECT_FALSE(settings()->getMusicEnable());
        // Music is held in two places, and both must come back off: a mirror that disagrees with
        // Sound can switch the music on again.
        EXPECT_FALSE(Sound::shared()->isMusicEnable());
        EXPECT_FALSE(settings()->getEffectEnable());
        EXPECT_FALSE(settings()->getVibrateEnable());
        EXPECT_FALSE(settings()->getNotificationEnable());
        EXPECT_FALSE(settings()->getVideoAdEnable());
        EXPECT_TRUE(settings()->isRTEnabled());
    }
    // And back: every switch's toggle (the negation of its getter) round-trips too.
    settings()->setMusicEnable(!settings()->getMusicEnable());
    settings()->setEffectEnable(!settings()->getEffectEnable());
    settings()->setVibrateEnable(!settings()->getVibrateEnable());
    settings()->setNotificationEnable(!settings()->getNotificationEnable());
    settings()->setVideoAdEnable(!settings()->getVideoAdEnable());
    settings()->setRTEnabled(!settings()->isRTEnabled());
    restart();
    // Needed for the true expected below, since the getter reports on only when flag and system
    // both agree.
    allowNotifications(true);
    EXPECT_TRUE(settings()->getMusicEnable());
    EXPECT_TRUE(settings()->getEffectEnable());
    EXPECT_TRUE(settings()->getVibrateEnable());
    EXPECT_TRUE(settings()->getNotificationEnable());
    EXPECT_TRUE(settings()->getVideoAdEnable());
    EXPECT_FALSE(settings()->isRTEnabled());
}

TEST_F(SettingModuleTest, AMusicMirrorThatDisagreesWithTheSoundServiceSwitchesMusicOn) {
    store()->setBoolForKey(SettingModule::kKeyMusic, true);
    // Set on Sound directly, bypassing SettingModule, so the stored mirror still says on while the
    // service says off.
    Sound::shared()->enableMusic(false);
    EXPECT_TRUE(settings()->getMusicEnable());
    EXPECT_TRUE(Sound::shared()->isMusicEnable());
    EXPECT_TRUE(store()->getBoolForKey(SettingModule::kKeyMusic));
}

TEST_F(SettingModuleTest, TheFlagsAreReadOnceAndLaterStoredValuesDoNotChangeThem) {
    EXPECT_TRUE(settings()->getVibrateEnable());
    store()->setBoolForKey(SettingModule::kKeyVibrate, false);
    // The render texture getter has not been called yet, but it still reports the default below:
    // the first use of the module loads this flag too, not the first use of its own getter.
    store()->setBoolForKey(SettingModule::kKeyRenderTexture, true);
    EXPECT_TRUE(settings()->getVibrateEnable());
    EXPECT_FALSE(settings()->isRTEnabled());
}

TEST_F(SettingModuleTest, TheVideoAdSwitchAnnouncesOnlyRealChanges) {
    settings()->setVideoAdEnable(true);
    EXPECT_EQ(_videoAdEvents, 0);
    EXPECT_FALSE(store()->hasKey(SettingModule::kKeyVideoAdEnable)) << "the same value writes nothing";
    settings()->setVideoAdEnable(false);
    settings()->setVideoAdEnable(true);
    EXPECT_EQ(_videoAdEvents, 2);
    // The fallback is false, so a missing key would fail here; only a stored true passes.
    EXPECT_TRUE(store()->getBoolForKey(SettingModule::kKeyVideoAdEnable, false));
}

TEST_F(SettingModuleTest, TheRenderTextureSwitchWithItsOwnValueWritesNothing) {
    settings()->setRTEnabled(false);
    EXPECT_FALSE(store()->hasKey(SettingModule::kKeyRenderTexture));
    settings()->setRTEnabled(true);
    EXPECT_TRUE(store()->getBoolForKey(SettingModule::kKeyRenderTexture, false));
}

TEST_F(SettingModuleTest, NotificationsRefusedByTheSystemReadOffAndKeepTheirFlag) {
    allowNotifications(false);
    EXPECT_FALSE(settings()->getNotificationEnable()) << "the flag is on, the system says no";
    // The getter already reads false, so this call stores nothing and the flag underneath stays
    // on.
    settings()->setNotificationEnable(false);
    EXPECT_FALSE(store()->hasKey(SettingModule::kKeyNotification));
    allowNotifications(true);
    // No setter or restart came in between, so the system's answer is asked for again on each read
    // and not kept from the first.
    EXPECT_TRUE(settings()->getNotificationEnable());
}

}  // namespace
