// The SDK's app file: every answer of the packaged "app.txt", the defaults
// without it or with a damaged one, and the start version fixed at first use.
#include "QuorvidAppConfig.h"
#include "QuorvidSdk.h"
#include "SdkTestSupport.h"
#include "engine/base/Log.h"
#include "engine/base/UserDefault.h"
#include "engine/platform/FileUtils.h"

namespace {

// Runs the SDK's configuration against a temporary folder that holds both "app.txt" and the
// UserDefault file, with a Java side that reports app version 13. A test writes the file before it
// first asks for the configuration in a launch, and calls relaunch() before it expects another
// file to count.
class QuorvidAppConfigTest : public SdkTestFixture {
protected:
    void SetUp() override {
        SdkTestFixture::SetUp();
        // mkdtemp overwrites the six X characters in place, so the member holds the real folder
        // name afterwards and every later path is built from it.
        _folder = "/tmp/test_sdk_appfile_XXXXXX";
        ASSERT_NE(mkdtemp(_folder.data()), nullptr);
        engine::FileUtils::getInstance()->setWritablePath(_folder + "/");
        engine::FileUtils::getInstance()->addSearchPath(_folder + "/", true);
        engine::UserDefault::setFilePath(_folder + "/UserDefault.xml");
        answer("getAppVersion", int32_t(13));
    }
    // The folder is removed while FileUtils is still set up; only then is FileUtils itself reset,
    // and the base fixture comes last.
    void TearDown() override {
        engine::UserDefault::resetForTest();
        engine::FileUtils::getInstance()->removeDirectory(_folder + "/");
        engine::FileUtils::resetForTest();
        SdkTestFixture::TearDown();
    }
    void writeAppFile(const std::string& text) const {
        engine::FileUtils::getInstance()->writeStringToFile(text, _folder + "/app.txt");
    }
    static std::string fixture() {
        return engine::FileUtils::getInstance()->getStringFromFile(TEST_SOURCE_DIR "/fixtures/app.txt");
    }
    std::string _folder;
};

TEST_F(QuorvidAppConfigTest, WithoutTheFileEveryAnswerIsItsDefault) {
    QuorvidAppConfig* config = QuorvidAppConfig::getInstance();
    EXPECT_TRUE(config->isUseAdSdk());
    EXPECT_FALSE(config->isRequestGoogleS2S());
    EXPECT_EQ(config->getGoogleS2SDeviceToken(), "");
    EXPECT_EQ(config->getEventConfig_InGameTimeIntervalForEvent3_Minute(), 20);
    EXPECT_TRUE(config->isSet0_TotalAdWorth3());
    EXPECT_FALSE(config->isEventOpen("event_48h5dayslogin_open"));
    EXPECT_FALSE(config->isTestOpen("plumvex_android_events"));
    EXPECT_EQ(config->getBannerRefreshTime("admob"), 50.f);
    EXPECT_EQ(config->getAdSourceStartAppVersion(), 13) << "the app's own version";
}

// Most expected values differ from the defaults of the test above, such as 30 against 20 minutes,
// which shows that they were read from the file. The flag that stays true is the exception: its
// text can't be read.
TEST_F(QuorvidAppConfigTest, TheFileAnswersWithSectionsMatchedWithoutCase) {
    writeAppFile(fixture());
    QuorvidAppConfig* config = QuorvidAppConfig::getInstance();
    EXPECT_FALSE(config->isUseAdSdk()) << "off in a section written AD";
    EXPECT_TRUE(config->isRequestGoogleS2S());
    EXPECT_EQ(config->getGoogleS2SDeviceToken(), "dummy-token-for-tests");
    EXPECT_EQ(config->getGoogleS2SLinkId(), "link-7");
    EXPECT_EQ(config->getEventConfig_InGameTimeIntervalForEvent3_Minute(), 30) << "hexadecimal";
    EXPECT_TRUE(config->isSet0_TotalAdWorth3()) << "an unreadable flag keeps its default";
    EXPECT_TRUE(config->isEventOpen("event_48h5dayslogin_open"));
    EXPECT_FALSE(config->isEventOpen("event_closed"));
    EXPECT_TRUE(config->isTestOpen("plumvex_android_events"));
    EXPECT_EQ(config->getADIDx8x16(), "abc");
    const struct {
        const char* key;
        // Only "admob" has a usable number. An unusable or absent one, and the empty key, give the
        // default of 50 seconds.
        float seconds;
    } refresh[] = {{"admob", 30.5f}, {"fb", 50.f}, {"hex", 50.f}, {"big", 50.f}, {"empty", 50.f}, {"", 50.f}};
    for (const auto& r : refresh) EXPECT_EQ(config->getBannerRefreshTime(r.key), r.seconds) << r.key;
    EXPECT_EQ(config->getAdSourceStartAppVersion(), 12);
}

// The first launch settles on 12. The second launch offers two other candidates, 14 from the app
// and 99 from the file, and neither may replace it.
TEST_F(QuorvidAppConfigTest, TheStartVersionStaysAfterAnUpdateWhateverTheFileSays) {
    writeAppFile(fixture());
    EXPECT_EQ(QuorvidAppConfig::getInstance()->getAdSourceStartAppVersion(), 12);
    relaunch();
    // Set again after the relaunch, so that the second launch works on the same UserDefault file
    // as the first.
    engine::UserDefault::setFilePath(_folder + "/UserDefault.xml");
    answer("getAppVersion", int32_t(14));
    writeAppFile("adSourceStartAppVersion = 99\n");
    EXPECT_EQ(QuorvidAppConfig::getInstance()->getAdSourceStartAppVersion(), 12);
    EXPECT_EQ(QuorvidAppConfig::getInstance()->getAdSourceStartUseEventAppVersion(), 12);
}

TEST_F(QuorvidAppConfigTest, ADamagedFileFallsBackAndTheTokenIsNeverLogged) {
    std::string damaged = fixture();
    // The length 6 is given because the first byte is zero: without it the literal would end there
    // and nothing would be inserted.
    damaged.insert(damaged.size() / 2, std::string("\0\xff\xfe[[[", 6));
    writeAppFile(damaged);
    // With the SDK's logging on, so the ad channel's lines are searched too.
    QuorvidSdk::setLogMode(true);
    // Switches the logging off on every way out of the test, so that it doesn't stay on for later
    // ones.
    struct LogModeOff {
        ~LogModeOff() { QuorvidSdk::setLogMode(false); }
    } logModeOff;
    engine::LogCapture log;
    QuorvidAppConfig* config = QuorvidAppConfig::getInstance();
    (void)config->isUseAdSdk();
    (void)config->getBannerRefreshTime("nothing");
    EXPECT_FALSE(log.contains("dummy-token-for-tests"));
    // A single line of 200,000 opening brackets must be survived too, and leave the defaults in
    // force.
    writeAppFile(std::string(200000, '['));
    relaunch();
    EXPECT_TRUE(QuorvidAppConfig::getInstance()->isUseAdSdk());
    EXPECT_EQ(QuorvidAppConfig::getInstance()->getBannerRefreshTime("admob"), 50.f);
}

}  // namespace
