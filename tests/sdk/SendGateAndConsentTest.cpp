// The report spacing, the advertising id's callbacks, the consent texts by
// language and the URL encoding tables.
#include "IDFATool.h"
#include "QuorvidAd/AdUtils.h"
#include "QuorvidFile.h"
#include "QuorvidLanguage.h"
#include "SdkTestSupport.h"
#include "ServerSendController.h"
#include "UrlEncodeHelper.h"
#include "engine/base/Application.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/base/UserDefault.h"

namespace {

// Covers when a report may be sent, how waiting callers get the advertising id, which consent
// texts a language gets, and how URLs are encoded. The gate is tried twice: as a calculation on
// given times, then through its stored successes and the scripted clock. The id tests write the id
// into UserDefault and step Director frames, since the poll runs on the scheduler. The consent and
// encoding tests are plain tables without a fixture.
class SendGateTest : public SdkTestFixture {
protected:
    void TearDown() override {
        // These tests move the shared clock, so it is put back before the base class resets the
        // singletons.
        engine::Clock::resetForTest();
        SdkTestFixture::TearDown();
    }
};

// This overload gets every time as an argument, so neither the clock nor the store takes part.
TEST_F(SendGateTest, TheSpacingFollowsTheDaysSinceTheFirstLaunch) {
    const ServerSendController* gate = ServerSendController::getInstance();
    const int first = 1800000000 - 1800000000 % 86400 + 3600;  // one hour into a day
    // Whole days since the epoch, so "the next day" and "two days on" are this number plus 1 and
    // plus 2.
    const int day = first / 86400;
    // The limit is strict: a gap of exactly 300 seconds still holds a report and 301 lets it go,
    // as with first + 360 or first + 359 against first + 660. From the second day on the limit is
    // 600. A last send of 0 means there was none.
    const struct {
        const char* what;
        int lastSend, now;
        bool ok;
    } cases[] = {
        {"nothing sent yet", 0, first + 5, true},
        {"first 10 minutes, 10 s after a success", first + 290, first + 300, true},
        {"11 minutes in, 300 s after", first + 360, first + 660, false},
        {"11 minutes in, 301 s after", first + 359, first + 660, true},
        {"the next day, 301 s after", first + 86400, first + 86701, true},
        {"the next day, 300 s after", first + 86400, first + 86700, false},
        {"two days on, 600 s after", first + 172800, first + 173400, false},
        {"two days on, 601 s after", first + 172800, first + 173401, true},
        {"a clock before the first launch", first - 86400 * 3, first - 86400 * 3 + 301, true},
    };
    for (const auto& c : cases) EXPECT_EQ(gate->isSendCheckOk(c.lastSend, first, day, c.now), c.ok) << c.what;
}

// Two report types are marked as sent, so the test can tell whether a pause clears them all or
// just one.
TEST_F(SendGateTest, ASuccessHoldsTheNextReportUntilABackgroundTripWithoutAnAd) {
    engine::Clock::getInstance().setUnixTimeForTest(1800000000);
    // Five days after the first launch the longer spacing applies, so the 100 seconds below are
    // far too few.
    QuorvidFile::getInstance()->setFirstLaunchSec(1800000000 - 86400 * 5);
    ServerSendController* gate = ServerSendController::getInstance();
    EXPECT_TRUE(gate->isSendCheckOk(ServerSendController::SERVER_TYPE_RETENTION));
    gate->onSendSuccess(ServerSendController::SERVER_TYPE_RETENTION);
    gate->onSendSuccess(ServerSendController::SERVER_TYPE_GT_USER);
    engine::Clock::getInstance().advanceWallTime(100);
    EXPECT_FALSE(gate->isSendCheckOk(ServerSendController::SERVER_TYPE_RETENTION));
    // A full-screen ad also pauses the app; such a pause must not count as the player leaving, or
    // each ad would open the gate.
    ad::AdUtils::setAdShowing(true);
    gate->resetAllOnPause();
    EXPECT_FALSE(gate->isSendCheckOk(ServerSendController::SERVER_TYPE_GT_USER)) << "an ad took the app away";
    ad::AdUtils::setAdShowing(false);
    gate->resetAllOnPause();
    // Only 100 seconds have passed since the success, so it is the reset that allows the report,
    // not the spacing.
    EXPECT_TRUE(gate->isSendCheckOk(ServerSendController::SERVER_TYPE_RETENTION));
    EXPECT_TRUE(gate->isSendCheckOk(ServerSendController::SERVER_TYPE_GT_USER));
}

// Gives UserDefault a file of its own, so each test starts with no stored id.
class AdvertisingIdTest : public SdkTestFixture {
protected:
    void SetUp() override {
        SdkTestFixture::SetUp();
        _folder = "/tmp/test_sdk_idfa_XXXXXX";
        ASSERT_NE(mkdtemp(_folder.data()), nullptr);
        // Set before a test first asks for UserDefault, so that no other file is read.
        engine::UserDefault::setFilePath(_folder + "/UserDefault.xml");
    }
    void TearDown() override {
        engine::UserDefault::resetForTest();
        // The file has to go first, because rmdir() removes only an empty folder.
        std::remove((_folder + "/UserDefault.xml").c_str());
        rmdir(_folder.c_str());
        engine::Director::resetForTest();
        SdkTestFixture::TearDown();
    }
    static void seconds(int n) {
        // Ten frames of 0.1 seconds make one second of scheduler time, with no real waiting.
        for (int i = 0; i < n * 10; ++i) engine::Director::getInstance()->stepFrame(0.1f);
    }
    // Plays the platform's part: the id turns up under the key that IDFATool looks at.
    static void storeId(const std::string& id) {
        engine::UserDefault::getInstance()->setStringForKey(IDFATool::kStoredKey, id);
    }
    std::string _folder;
};

TEST_F(AdvertisingIdTest, AStoredIdAnswersAtOnceAndSchedulesNothing) {
    storeId("ad-id-1");
    std::vector<std::string> got;
    // No frame is stepped here, so the callback must run inside getIdfa() itself.
    IDFATool::getInstance()->getIdfa([&](const std::string& id) { got.push_back(id); });
    EXPECT_EQ(got, std::vector<std::string>{"ad-id-1"});
    EXPECT_FALSE(engine::Director::getInstance()->getScheduler()->isScheduled("IDFATool_check", IDFATool::getInstance()));
}

// Callbacks wait in a list; one poll that finds the id serves the whole list and empties it.
TEST_F(AdvertisingIdTest, WaitingCallbacksAreServedInOrderOnThePollAfterTheIdArrives) {
    std::vector<std::string> got;
    IDFATool::getInstance()->getIdfa([&](const std::string& id) { got.push_back("first " + id); });
    IDFATool::getInstance()->getIdfa([&](const std::string& id) { got.push_back("second " + id); });
    seconds(3);
    EXPECT_TRUE(got.empty());
    storeId("ad-id-2");
    // One second of frames is enough for the next look at the store.
    seconds(1);
    EXPECT_EQ(got, (std::vector<std::string>{"first ad-id-2", "second ad-id-2"}));
    seconds(5);
    EXPECT_EQ(got.size(), 2u) << "each once";
}

// A poll gives up after its looks are used, and then answers with an empty id instead of leaving
// the caller waiting.
TEST_F(AdvertisingIdTest, EveryPollGetsItsOwnThirtyLooksAndEveryCallbackAnAnswer) {
    std::vector<std::string> got;
    IDFATool::getInstance()->getIdfa([&](const std::string& id) { got.push_back("early:" + id); });
    seconds(29);
    EXPECT_TRUE(got.empty());
    // 29 seconds were not enough and 31 are, which brackets thirty looks one second apart.
    seconds(2);
    EXPECT_EQ(got, std::vector<std::string>{"early:"}) << "given up: answered with no id";
    // A later question polls afresh and is served when the id comes.
    IDFATool::getInstance()->getIdfa([&](const std::string& id) { got.push_back("late:" + id); });
    // Had the count of looks carried over from the first poll, this one would have given up at
    // once with an empty id.
    seconds(10);
    storeId("ad-id-3");
    seconds(1);
    EXPECT_EQ(got, (std::vector<std::string>{"early:", "late:ad-id-3"}));
}

TEST(ConsentTextsTest, TheTextsFollowTheDeviceLanguage) {
    const struct {
        const char* code;
        const char* link;
        const char* button;
    } cases[] = {
        {"en", "Privacy Policy", "Accept"},
        {"ru", "политика конфиденциальности", "принимать"},
        {"nl", "Privacy Policy", "Accept"},
        {"nb", "Privacy Policy", "Accept"},
        {"ro", "Politica de confidentialitate", "Accept"},
        {"ms", "Dasar Privasi", "Terima"},
        {"in", "Kebijakan Privasi", "Terima"},
        {"tl", "Patakaran sa Pagkapribado", "Tanggapin"},
        {"xx", "Privacy Policy", "Accept"},
    };
    for (const auto& c : cases) {
        engine::Application::setCurrentLanguageCode(c.code);
        // The texts are static and filled by init(), so a changed language shows only after
        // another call.
        QuorvidLanguage::getInstance()->init();
        EXPECT_EQ(QuorvidLanguage::_privacyLink, c.link) << c.code;
        EXPECT_EQ(QuorvidLanguage::_privacyButton, c.button) << c.code;
    }
    engine::Application::setCurrentLanguageCode("ru");
    QuorvidLanguage::getInstance()->init();
    // Inside the sentence the Russian words stand in another grammatical case than in the link, so
    // the inflected form is searched.
    EXPECT_NE(QuorvidLanguage::_privacyDes.find("Политикой конфиденциальности"), std::string::npos);
    // No fixture cleans up here, so the language and the texts are put back by hand.
    engine::Application::setCurrentLanguageCode("en");
    QuorvidLanguage::resetForTest();
}

TEST(UrlEncodingTest, TextsEncodeAndDecodeByTheTable) {
    // The two-byte text is built with its length, because a plain literal would end at its zero
    // byte.
    const struct {
        std::string plain, encoded;
    } encode[] = {
        {"a b&c/\xc3\xa9", "a+b%26c%2F%C3%A9"},
        {"-_.~", "-_.~"},
        {"", ""},
        {std::string("\x00\xff", 2), "%00%FF"},
    };
    // Each row is checked both ways, so the table also proves the round trip.
    for (const auto& c : encode) {
        EXPECT_EQ(UrlEncodeHelper::url_encode(c.plain), c.encoded);
        EXPECT_EQ(UrlEncodeHelper::url_decode(c.encoded), c.plain);
    }
    EXPECT_EQ(UrlEncodeHelper::url_decode("a+b%26c"), "a b&c");
    // Both cases of the hex letter are read: 4a and 4A are 74, the letter J.
    EXPECT_EQ(UrlEncodeHelper::url_decode("%4a%4A"), "JJ");
    // A missing digit counts as 0, so a cut "%4" becomes 0x40.
    EXPECT_EQ(UrlEncodeHelper::url_decode("x%4"), "x\x40");
    // With both digits missing the result is one zero byte, not an empty string.
    EXPECT_EQ(UrlEncodeHelper::url_decode("%"), std::string(1, '\0'));
    EXPECT_EQ(ToHex(11), 'B');
    // Letters are not limited to f: g is simply the next value after 15. Other signs give 0.
    EXPECT_EQ(FromHex('g'), 16);
    EXPECT_EQ(FromHex('#'), 0);
}

}  // namespace
