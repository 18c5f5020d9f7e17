// The game, session, shop, custom and value events: each operation's own
// fields as they leave, the change events once per change across restarts,
// and the session length measured from the last resume or pause.
#include <functional>

#include "AnalyticsTestSupport.h"
#include "QuorvidAd/AdUtils.h"
#include "QuorvidFile.h"
#include "QuorvidSdk.h"
#include "analytics/ZuvGoogleAnalytics.h"

using zuvAnalytics::ZuvGoogleAnalytics;

namespace {

// Fixture for the builder's events. Set-up leaves a known first version and an empty call record,
// so each test counts just the events it caused itself.
class GameEventsTest : public AnalyticsFixture {
protected:
    void SetUp() override {
        AnalyticsFixture::SetUp();
        // Answered before saveFirstVersionCode() runs, so the stored first version is 9. The
        // custom events further down carry it as the text "9" in zuvctm_firstver.
        answer("getAppVersion", int32_t(9));
        QuorvidFile::getInstance()->saveFirstVersionCode();
        builder = ZuvGoogleAnalytics::getInstance();
        // Drops the calls that set-up itself made; otherwise the sizes and indexes read from
        // sent() would be shifted.
        javaSide().clearCalls();
    }
    ZuvGoogleAnalytics* builder = nullptr;
};

TEST_F(GameEventsTest, EachOperationSendsItsTypeAndOwnFields) {
    struct Case {
        const char* name;
        std::function<void(ZuvGoogleAnalytics*)> call;
        int type;
        const char* own;
    };
    // The expected text is compact JSON with sorted keys, compared byte for byte. End type 1 keeps
    // the moves argument; 2, 3 and 4 drop it although the caller passes one. Item ids are sorted
    // as text, so "10" comes before "5", and the items travel as a JSON string inside the JSON. An
    // empty item list leaves the key out.
    const Case cases[] = {
        {"level start", [](auto* b) { b->onLevelStart(4); }, 3, R"({"level_id":4})"},
        {"level won", [](auto* b) { b->onLevelEnd(4, 1, 61, 7); }, 4,
         R"({"end_type":1,"level_id":4,"level_time":61,"moves":7})"},
        {"level failed keeps no moves", [](auto* b) { b->onLevelEnd(4, 2, 30, 7); }, 4,
         R"({"end_type":2,"level_id":4,"level_time":30})"},
        {"level replayed", [](auto* b) { b->onLevelEnd(4, 3, 5, 9); }, 4, R"({"end_type":3,"level_id":4,"level_time":5})"},
        {"level quit", [](auto* b) { b->onLevelEnd(4, 4, 5, 9); }, 4, R"({"end_type":4,"level_id":4,"level_time":5})"},
        {"reward without items", [](auto* b) { b->getReward(2, 8, {}); }, 101, R"({"level_id":8,"timing":2})"},
        {"reward items sort as text", [](auto* b) { b->getReward(0, 8, {{5, 100}, {10, 1}}); }, 101,
         R"({"items":"{\"10\":1,\"5\":100}","level_id":8,"timing":0})"},
        {"consume", [](auto* b) { b->consume(5, 900, 3, {{21, 1}}); }, 104,
         R"({"count":900,"items":"{\"21\":1}","level_id":3,"sku":5})"},
        {"init purchase", [](auto* b) { b->initPurchase(7, 1, 2); }, 102, R"({"level_id":2,"sku":7,"timing":1})"},
        {"purchased", [](auto* b) { b->inAppPurchased(7, 2, 1, {{5, 500}}); }, 103,
         R"({"items":"{\"5\":500}","level_id":2,"sku":7,"timing":1})"},
        {"payment", [](auto* b) { b->PaymentAction(-1, 0, 2, 6); }, 105, R"({"action":2,"error":6,"shop_id":-1,"timing":0})"},
        {"custom by name", [](auto* b) { b->onZuvANACustomEvent("ev"); }, 31,
         R"({"zuvctm_event_name":"ev","zuvctm_firstver":"9"})"},
        {"custom with text parameters",
         [](auto* b) { b->onZuvANACustomEvent("ev", std::map<std::string, std::string>{{"b", "2"}, {"a", "x"}}); }, 31,
         R"({"args":{"zuvctm_a":"x","zuvctm_b":"2"},"zuvctm_event_name":"ev","zuvctm_firstver":"9"})"},
        {"custom fields: the name argument wins",
         [](auto* b) {
             // The map's own "old" loses to the "ev" argument. Fields from this overload stay at
             // the top level with their type and name, while text parameters go under args with a
             // zuvctm_ prefix.
             b->onZuvANACustomEvent("ev", ZuvGoogleAnalytics::Fields{{"zuvctm_event_name", "old"}, {"n", 2.5}});
         },
         31, R"({"n":2.5,"zuvctm_event_name":"ev","zuvctm_firstver":"9"})"},
        {"value event without value", [](auto* b) { b->onZuvAnalyticsEventNoParam(77); }, 77, R"({"event_type_int":77})"},
        {"value event with value", [](auto* b) { b->onZuvAnalyticsEventPurchase(78, 0.25f); }, 78,
         R"({"zuv_ad_purchase":0.25})"},
        {"purchase value 41", [](auto* b) { b->onZuvAnalyticsEventPurchase(0.5f); }, 41, R"({"zuv_ad_purchase":0.5})"},
        {"purchase value 52", [](auto* b) { b->onZuvAnalyticsEventPurchase01(0.5f); }, 52, R"({"zuv_ad_purchase":0.5})"},
        {"purchase value 51", [](auto* b) { b->onZuvAnalyticsEventPurchase001(0.5f); }, 51, R"({"zuv_ad_purchase":0.5})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty record, so index 0 below is this case's event.
        javaSide().clearCalls();
        c.call(builder);
        ASSERT_EQ(sent().size(), 1u);
        EXPECT_EQ(sent()[0].type, c.type);
        EXPECT_EQ(ownFields(sent()[0].text), c.own);
        // The own fields leave the id out, so it is looked up in the whole text. The trailing
        // comma keeps type 3 from matching an id of 31.
        EXPECT_NE(sent()[0].text.find("\"id\":" + std::to_string(c.type) + ","), std::string::npos);
    }
}

// Fractions are cut, not rounded: 2.5 seconds give 2. The pause also starts a new count, so the
// second pause reports 1 for its 1.2 seconds; counted from the resume it would be 3.7 seconds and
// report 3.
TEST_F(GameEventsTest, SessionTimeCountsWholeSecondsFromTheLastResumeOrPause) {
    builder->onAppResume();
    EXPECT_EQ(sent().back().type, 9);
    EXPECT_EQ(ownFields(sent().back().text), "{}");
    engine::Clock::getInstance().advanceWallTime(2.5);
    builder->onAppPause();
    EXPECT_EQ(ownFields(lastText()), R"({"session_time":2})");
    engine::Clock::getInstance().advanceWallTime(1.2);
    builder->onAppPause();
    EXPECT_EQ(ownFields(lastText()), R"({"session_time":1})");
}

// A return to the foreground counts only after a matching trip to the background. One full trip
// gives the pause event, type 10, and then the resume event, type 9.
TEST_F(GameEventsTest, TheSdkReportsTheAppsTripsAwayUnlessAFullScreenAdTookIt) {
    QuorvidSdk* sdk = QuorvidSdk::getInstance();
    sdk->onAppEnterForeground();
    EXPECT_TRUE(sent().empty()) << "no resume without a trip away";
    engine::Clock::getInstance().advanceWallTime(3.0);
    sdk->onAppEnterBackground();
    sdk->onAppEnterForeground();
    ASSERT_EQ(sent().size(), 2u);
    EXPECT_EQ(sent()[0].type, 10);
    EXPECT_EQ(ownFields(sent()[0].text), R"({"session_time":3})");
    EXPECT_EQ(sent()[1].type, 9);

    // The flag stays up over both halves of the trip, so neither sends an event and the count
    // remains 2. It is lowered before the check so it does not outlast this trip.
    ad::AdUtils::setAdShowing(true);
    sdk->onAppEnterBackground();
    sdk->onAppEnterForeground();
    ad::AdUtils::setAdShowing(false);
    EXPECT_EQ(sent().size(), 2u);
}

TEST_F(GameEventsTest, ChangeEventsGoOutOncePerChangeAcrossRestarts) {
    builder->onAdWorthCountryGot("DE");
    builder->onAdWorthCountryGot("DE");
    builder->onGotIPAndServerTime("1.2.3.4", 0);
    // Only the IP decides whether there is a change: a new time of 99 with the same address sends
    // nothing.
    builder->onGotIPAndServerTime("1.2.3.4", 99);
    builder->onGotUserIDFA("ad-1");
    builder->onGotUserIDFA("ad-1");
    ASSERT_EQ(sent().size(), 3u);
    EXPECT_EQ(ownFields(sent()[0].text), R"({"country":"DE"})");
    EXPECT_EQ(ownFields(sent()[1].text), R"({"ip":"1.2.3.4"})");
    EXPECT_EQ(ownFields(sent()[2].text), R"({"user_idfa":"ad-1"})");

    relaunch();
    // The builder is fetched again after the relaunch instead of using the old pointer. The last
    // reported values survive, so the three repeated calls leave the count at 3.
    builder = ZuvGoogleAnalytics::getInstance();
    builder->onAdWorthCountryGot("DE");
    builder->onGotIPAndServerTime("1.2.3.4", 0);
    builder->onGotUserIDFA("ad-1");
    EXPECT_EQ(sent().size(), 3u);
    // An empty id is a change like any other: "ad-1" to "" sends a fourth event with an empty
    // value.
    builder->onGotUserIDFA("");
    ASSERT_EQ(sent().size(), 4u);
    EXPECT_EQ(ownFields(sent()[3].text), R"({"user_idfa":""})");
}

// The country is stored even though the blacklist holds its event back. After the restart "FR"
// therefore equals the stored value and is no change, so the event is never made up for.
TEST_F(GameEventsTest, ACountryStoredWhileBlacklistedIsNotReportedLater) {
    QuorvidFile::getInstance()->setDeviceId("dev");
    ZuvGoogleAnalytics::addAnalyticsBlacklist("dev");
    builder->onAdWorthCountryGot("FR");
    EXPECT_TRUE(sent().empty());
    relaunch();
    ZuvGoogleAnalytics::resetForTest();
    builder = ZuvGoogleAnalytics::getInstance();
    builder->onAdWorthCountryGot("FR");
    EXPECT_TRUE(sent().empty());
}

}  // namespace
