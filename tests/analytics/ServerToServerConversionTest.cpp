// Server-to-server conversions against loopback services: the exact
// conversion addresses, the time lookup and its fallback, the outcome of
// every reply shape, campaign names read as country and price, outcomes
// kept apart per conversion, and hostile time and conversion replies.
#include <gtest/gtest.h>

#include <memory>

#include "ConversionTestSupport.h"
#include "QuorvidFile.h"
#include "QuorvidSdk.h"
#include "engine/base/Log.h"
#include "sdk/analytics/AdMobNetWork.h"
#include "sdk/analytics/CampaignNameDecoder.h"

namespace {

constexpr const char* kToken = "dummy-dev-token";
constexpr const char* kLink = "dummy-link";
constexpr const char* kConversion = "/pagead/conversion/app/1.0";

// Filled by position in the callback below. Five members in a row are strings, so a changed order
// here would swap values without a compile error.
struct Outcome {
    S2SRESULT_TYPE result;
    std::string channel, subchannel, material, country, error;
    float price;
};

// Every outcome a callback heard, copied during the call.
struct Outcomes {
    std::vector<Outcome> list;
    // The callback holds this object's address, so an Outcomes must stay alive and in place until
    // its request is answered.
    S2SCallback callback() {
        return [this](AdMobResponseEvent* e) {
            list.push_back({e->GetResultType(), e->GetChannel(), e->GetSubchannel(), e->GetMaterial(),
                            e->GetCountry(), e->GetErrorMsg(), e->GetPrice()});
        };
    }
};

class ServerToServerConversionTest : public ConversionFixture {
protected:
    // The versions and the advertising id set here appear in the query as os_version=33,
    // app_version=120, sdk_version=120 and rdid=ad-id-1.
    void SetUp() override {
        ConversionFixture::SetUp();
        answer("getAndroidAPIVersion", platform::JavaValue(33));
        answer("getAppVersion", platform::JavaValue(120));
        QuorvidFile::getInstance()->saveFirstVersionCode();
        setIdfa("ad-id-1");
    }
    // Scripts the public time service. The seconds become the whole part of the conversion's
    // timestamp; the fraction .123456 does not come from the reply.
    void timeIs(int seconds) {
        server.script("/api/ip",
                      {{200, "{\"client_ip\":\"10.0.0.7\",\"unixtime\":" + std::to_string(seconds) + "}"}});
    }
    std::string queryOfLast() const {
        const auto all = server.seenAt(kConversion);
        // Keeps back() off an empty list and gives a failed comparison a readable value.
        if (all.empty()) return "<none>";
        const std::string& target = all.back().target;
        // If there is no question mark, find() returns npos, adding 1 wraps to 0, and the whole
        // target is returned.
        return target.substr(target.find('?') + 1);
    }
};

TEST_F(ServerToServerConversionTest, EachEntrySendsItsExactQueryAsAnEmptyPost) {
    timeIs(1798452000);
    server.script(kConversion, {{200, R"({"ad_events":[],"errors":[],"attributed":false})"}});
    // The part that all five entries share, kept in one place; it follows the event name, and a
    // purchase adds its value after it.
    const std::string common =
        "&rdid=ad-id-1&id_type=advertisingid&lat=0&app_version=120&os_version=33&sdk_version=120&timestamp="
        "1798452000."
        "123456";
    // A purchase carries its value with four decimals and the currency, so 0.99 becomes 0.9900;
    // the purchase kind sent without a value still carries 0.0000, while other kinds have neither.
    // The custom entry puts its name into app_event_name, escaped, and its query has two
    // ampersands before app_event_type, which the exact comparison includes.
    const struct {
        const char* what;
        std::function<void(S2SCallback)> send;
        std::string query;
    } cases[] = {
        {"first open", [](S2SCallback cb) { SendFirstOpenEvent(kToken, kLink, cb); },
         "dev_token=dummy-dev-token&link_id=dummy-link&app_event_type=first_open" + common},
        {"purchase of 0.99", [](S2SCallback cb) { SendGoogleEventInAppPurchase(kToken, kLink, cb, 0.99f); },
         "dev_token=dummy-dev-token&link_id=dummy-link&app_event_type=in_app_purchase" + common +
             "&value=0.9900&currency_code=USD"},
        {"kind 2 without a value",
         [](S2SCallback cb) { SendGoogleEvent(kToken, kLink, cb, S2SEVENT_IN_APP_PURCHASE); },
         "dev_token=dummy-dev-token&link_id=dummy-link&app_event_type=in_app_purchase" + common +
             "&value=0.0000&currency_code=USD"},
        {"a standard kind", [](S2SCallback cb) { SendGoogleEvent(kToken, kLink, cb, S2SEVENT_ADD_TO_CART); },
         "dev_token=dummy-dev-token&link_id=dummy-link&app_event_type=add_to_cart" + common},
        {"custom name holding & and =",
         [](S2SCallback cb) { SendCustomEvent(kToken, kLink, "lvl&x=1 done", cb); },
         "dev_token=dummy-dev-token&link_id=dummy-link&&app_event_type=custom&app_event_name=lvl%26x%3D1%"
         "20done" +
             common},
    };
    for (const auto& c : cases) {
        Outcomes outcomes;
        c.send(outcomes.callback());
        ASSERT_TRUE(settle()) << c.what;
        EXPECT_EQ(queryOfLast(), c.query) << c.what;
        EXPECT_EQ(server.seenAt(kConversion).back().method, "POST");
        EXPECT_EQ(server.seenAt(kConversion).back().body, "");
        ASSERT_EQ(outcomes.list.size(), 1u) << c.what;
        EXPECT_EQ(outcomes.list[0].result, S2SRESULT_NOT_ATTRIBUTED) << c.what;
    }
    // The empty arguments do not matter here: the sender already exists and keeps the values it
    // was first made with. Five requests were counted and none is left open.
    EXPECT_EQ(AdMobNetWork::getInstance("", "")->pendingCount(), 0);
    EXPECT_EQ(AdMobNetWork::getInstance("", "")->requestCount(), 5);
}

// The time is looked up in two stages: the public service first, then the gateway, which names its
// field time instead of unixtime. A conversion needs one of them.
TEST_F(ServerToServerConversionTest, TheGatewayGivesTheTimeWhenThePublicServiceFailsAndBothFailingIsAnError) {
    server.script("/api/ip", {{500, "down"}});
    server.script("/adtrack/www/wwwroot/getip.php", {{200, R"({"ip":"1.2.3.4","time":1700000000})"}});
    server.script(kConversion, {{200, R"({"ad_events":[],"attributed":false})"}});
    Outcomes outcomes;
    SendFirstOpenEvent(kToken, kLink, outcomes.callback());
    ASSERT_TRUE(settle());
    EXPECT_NE(queryOfLast().find("&timestamp=1700000000.123456"), std::string::npos) << queryOfLast();
    ASSERT_EQ(outcomes.list.size(), 1u);
    EXPECT_EQ(outcomes.list[0].result, S2SRESULT_NOT_ATTRIBUTED);
    // The IP went to the analytics builder as its event.
    EXPECT_NE(lastText().find("\"ip\":\"1.2.3.4\""), std::string::npos) << lastText();

    // Only the gateway's script changes; the public service still answers 500, so now both stages
    // fail and the callback hears error 5.
    server.script("/adtrack/www/wwwroot/getip.php", {{404, ""}});
    Outcomes failed;
    SendFirstOpenEvent(kToken, kLink, failed.callback());
    ASSERT_TRUE(settle());
    ASSERT_EQ(failed.list.size(), 1u);
    EXPECT_EQ(failed.list[0].result, S2SRESULT_ERROR);
    EXPECT_EQ(failed.list[0].error, "[err 5]: ip time");
    EXPECT_EQ(AdMobNetWork::getInstance("", "")->pendingCount(), 0);
}

TEST_F(ServerToServerConversionTest, EveryConversionIsAnsweredToItsOwnCallbackWithItsOwnFields) {
    timeIs(100);
    server.script(kConversion, {{200, R"({"ad_events":[{"campaign_name":"first"}]})"},
                                {200, R"({"ad_events":[],"attributed":false})"}});
    Outcomes firstOpen, custom;
    SendFirstOpenEvent(kToken, kLink, firstOpen.callback());
    // The id is changed before the first conversion has been answered. The first must still go out
    // with ad-id-1, so the id is fixed when the send function is called, not when the request
    // leaves.
    setIdfa("ad-id-2");
    SendCustomEvent(kToken, kLink, "late", custom.callback());
    ASSERT_TRUE(settle());
    ASSERT_EQ(firstOpen.list.size(), 1u);
    ASSERT_EQ(custom.list.size(), 1u);
    // The replies are scripted in order, so each callback must hear the one to its own request:
    // the campaign for the first open, no attribution for the custom event.
    EXPECT_EQ(firstOpen.list[0].result, S2SRESULT_ATTRIBUTED);
    EXPECT_EQ(firstOpen.list[0].subchannel, "first");
    EXPECT_EQ(custom.list[0].result, S2SRESULT_NOT_ATTRIBUTED);
    const auto sent = server.seenAt(kConversion);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_NE(sent[0].target.find("rdid=ad-id-1&"), std::string::npos);
    EXPECT_NE(sent[1].target.find("rdid=ad-id-2&"), std::string::npos);
}

TEST_F(ServerToServerConversionTest, HostileTimeRepliesAreAnsweredAsErrorsAndLeaveNothingPending) {
    // A page instead of JSON, an empty body and a very large one without unixtime. The gateway has
    // no script in this test, so no time comes from there either.
    for (const std::string& body : {std::string("<html>busy</html>"), std::string(),
                                    "{\"client_ip\":\"" + std::string(200000, 'x') + "\"}"}) {
        server.script("/api/ip", {{200, body}});
        Outcomes outcomes;
        SendFirstOpenEvent(kToken, kLink, outcomes.callback());
        ASSERT_TRUE(settle());
        ASSERT_EQ(outcomes.list.size(), 1u) << body.size();
        EXPECT_EQ(outcomes.list[0].error, "[err 5]: ip time");
        EXPECT_EQ(AdMobNetWork::getInstance("", "")->pendingCount(), 0);
    }
    // A conversion without a time is never sent; the error is given before the conversion service
    // is contacted.
    EXPECT_TRUE(server.seenAt(kConversion).empty());
}

TEST_F(ServerToServerConversionTest, WithoutAnAdvertisingIdOnlyTheCustomConversionGoesOut) {
    setIdfa("");
    timeIs(5);
    server.script(kConversion, {{200, R"({"ad_events":[],"attributed":false})"}});
    Outcomes firstOpen, custom;
    SendFirstOpenEvent(kToken, kLink, firstOpen.callback());
    SendCustomEvent(kToken, kLink, "c", custom.callback());
    // The frames cover 31 seconds. The first open ends with error 8 and sends nothing, while the
    // custom event does not depend on the id.
    for (int i = 0; i < 31; ++i) step(1.f);
    ASSERT_TRUE(settle());
    ASSERT_EQ(firstOpen.list.size(), 1u);
    EXPECT_EQ(firstOpen.list[0].error, "[err 8]: no advertising id");
    ASSERT_EQ(custom.list.size(), 1u);
    EXPECT_EQ(custom.list[0].result, S2SRESULT_NOT_ATTRIBUTED);
    ASSERT_EQ(server.seenAt(kConversion).size(), 1u);
    // The missing id is sent as an empty rdid; the parameter itself is kept.
    EXPECT_NE(queryOfLast().find("&rdid=&id_type="), std::string::npos);
}

// With the SDK's logging on, so the ad channel's lines are searched too.
TEST_F(ServerToServerConversionTest, TheTokenIsNeverLoggedAndTheFirstSenderKeepsItsValues) {
    QuorvidSdk::setLogMode(true);
    // Switches logging off in its destructor, so this also happens when a failed ASSERT leaves the
    // test early.
    struct LogModeOff {
        ~LogModeOff() { QuorvidSdk::setLogMode(false); }
    } logModeOff;
    // Declared after the guard and therefore destroyed before it, so the capture ends while
    // logging is still on.
    engine::LogCapture capture;
    server.script("/api/ip", {{500, ""}});
    server.script("/adtrack/www/wwwroot/getip.php", {{500, ""}});
    // Both time services fail, so this conversion never leaves. It still creates the sender with
    // its token and link, and a null callback is accepted.
    SendCustomEvent("secret-token-value", kLink, std::string(600, 'n'), nullptr);
    ASSERT_TRUE(settle());
    timeIs(1);
    server.script(kConversion, {{500, "secret"}});
    // The time works now, so this one goes out, but with the token of the first call: the later
    // token and link are ignored, as the checks at the end confirm.
    SendCustomEvent("other-token", "other-link", std::string(600, 'n'), nullptr);
    ASSERT_TRUE(settle());
    // Without this an empty log would pass the loop below without having tested anything.
    EXPECT_FALSE(capture.lines().empty()) << "the exchange was logged";
    for (const std::string& line : capture.lines())
        EXPECT_EQ(line.find("secret-token-value"), std::string::npos) << line;
    EXPECT_EQ(AdMobNetWork::getInstance("x", "y")->getLinkId(), kLink);
    // A long custom name goes out whole.
    EXPECT_GT(server.seenAt(kConversion).back().target.size(), 600u);
    EXPECT_NE(queryOfLast().find("dev_token=secret-token-value&"), std::string::npos);
}

TEST(ServerToServerReplyTest, EveryReplyShapeGivesItsOutcome) {
    // This body would give error 7 if it were parsed, since ad_events is an object. The expected
    // error 3 shows that its size is judged first.
    const std::string hugeBody = "{\"ad_events\":{},\"pad\":\"" + std::string(300000, 'p') + "\"}";
    // The checks run in order: answered (4), readable (3), ad_events an array (7). A filled array
    // needs an object first (1) with a campaign name that is a non-empty string (2). An empty
    // array means "not attributed" only if attributed is false and errors holds nothing; all else
    // is error 6.
    const struct {
        const char* what;
        bool answered;
        std::string body;
        S2SRESULT_TYPE result;
        std::string error;
    } cases[] = {
        {"no reply", false, "oops", S2SRESULT_ERROR, "[err 4]:oops"},
        {"not JSON", true, "nope", S2SRESULT_ERROR, "[err 3]: no Response data"},
        {"empty", true, "", S2SRESULT_ERROR, "[err 3]: no Response data"},
        {"huge", true, hugeBody, S2SRESULT_ERROR, "[err 3]: no Response data"},
        {"no ad_events", true, "{}", S2SRESULT_ERROR, "[err 7]:{}"},
        {"ad_events not an array", true, R"({"ad_events":1})", S2SRESULT_ERROR, R"([err 7]:{"ad_events":1})"},
        {"not attributed", true, R"({"ad_events":[],"errors":[],"attributed":false})",
         S2SRESULT_NOT_ATTRIBUTED, ""},
        {"attributed true", true, R"({"ad_events":[],"errors":[],"attributed":true})", S2SRESULT_ERROR,
         R"([err 6]:{"ad_events":[],"errors":[],"attributed":true})"},
        {"attributed missing", true, R"({"ad_events":[]})", S2SRESULT_ERROR, R"([err 6]:{"ad_events":[]})"},
        {"errors present", true, R"({"ad_events":[],"errors":[1],"attributed":false})", S2SRESULT_ERROR,
         R"([err 6]:{"ad_events":[],"errors":[1],"attributed":false})"},
        {"first item not an object", true, R"({"ad_events":[3]})", S2SRESULT_ERROR,
         R"([err 1]:{"ad_events":[3]})"},
        {"empty campaign", true, R"({"ad_events":[{"campaign_name":""}]})", S2SRESULT_ERROR, "[err 2]:"},
        {"campaign not a string", true, R"({"ad_events":[{"campaign_name":7}]})", S2SRESULT_ERROR,
         "[err 2]:"},
    };
    for (const auto& c : cases) {
        const AdMobResponseEvent e = AdMobNetWork::conversionOutcome(c.answered, c.body);
        EXPECT_EQ(e.GetResultType(), c.result) << c.what;
        EXPECT_EQ(e.GetErrorMsg(), c.error) << c.what;
    }
    // The error quotes the body only up to a limit. The 8 is the length of "[err 4]:", so a body
    // of 5000 characters is cut to kMaxBodyInError.
    const AdMobResponseEvent long4 = AdMobNetWork::conversionOutcome(false, std::string(5000, 'z'));
    EXPECT_EQ(long4.GetErrorMsg().size(), 8 + AdMobNetWork::kMaxBodyInError);
}

TEST(ServerToServerReplyTest, CampaignNamesGiveCountryPriceAndMaterial) {
    // The country comes from the first underscore piece, the price from the middle parts at @ and
    // & multiplied: 0.5x and 2k give 0.5 * 2 = 1. Leading letters or a value past the float range
    // make the price 0. The customer id is cut to a whole number, 42.9 to 42, and a text gives 0.
    const struct {
        const char* what;
        std::string campaign;
        std::string customer;
        std::string country;
        float price;
        std::string material;
    } cases[] = {
        {"US", "x美国_b_c_d_e_f_g_h@0.5x@y&2k&z", "42.9", "US", 1.0f, "42"},
        {"the first 捷克", "x捷克_b_c_d_e_f_g_h@0.5@y&2&z", "7", "CS", 1.0f, "7"},
        {"name not in the table", "xAtlantis_b_c_d_e_f_g_h@1@y&3&z", "\"id\"", "", 3.0f, "0"},
        {"letters lead the numbers", "x美国_b_c_d_e_f_g_h@ab@y&cd&z", "1", "US", 0.f, "1"},
        {"a price past the float range", "x美国_b_c_d_e_f_g_h@1e300@y&1e300&z", "1", "US", 0.f, "1"},
        {"piece counts fail", "summer_sale", "5", "", 0.f, ""},
    };
    for (const auto& c : cases) {
        // The customer id goes in without quotes, so a case can supply either a number or a quoted
        // text.
        const std::string body = "{\"ad_events\":[{\"campaign_name\":\"" + c.campaign +
                                 "\",\"external_customer_id\":" + c.customer + "}]}";
        const AdMobResponseEvent e = AdMobNetWork::conversionOutcome(true, body);
        // A name that cannot be split, such as summer_sale, is still attributed. Country, price
        // and material stay empty, and the sub-channel keeps the whole name.
        EXPECT_EQ(e.GetResultType(), S2SRESULT_ATTRIBUTED) << c.what;
        EXPECT_EQ(e.GetChannel(), "GoogleS2S") << c.what;
        EXPECT_EQ(e.GetSubchannel(), c.campaign) << c.what;
        EXPECT_EQ(e.GetCountry(), c.country) << c.what;
        EXPECT_FLOAT_EQ(e.GetPrice(), c.price) << c.what;
        EXPECT_EQ(e.GetMaterial(), c.material) << c.what;
    }
    // Pins the number of entries, so a line lost or added in the table is noticed.
    EXPECT_EQ(campaignCountryTable().size(), 183u);
    // Empty pieces vanish at the start, in the middle and at the end, so repeated separators do
    // not change the piece count.
    EXPECT_EQ(splitNonEmpty("__a__b_", '_'), (std::vector<std::string>{"a", "b"}));
}

TEST(ServerToServerReplyTest, RequestEventsNameThemselvesByKind) {
    EXPECT_EQ(AdMobRequestEvent(S2SEVENT_VIEW_SEARCH_RESULTS, nullptr).GetEventName(), "view_search_results");
    EXPECT_EQ(AdMobRequestEvent(S2SEVENT_CUSTOM, nullptr).GetEventName(), "");
    AdMobRequestEvent event(S2SEVENT_CUSTOM, "mine");
    // The kind S2SEVENT_NONE has no name of its own and leaves "mine" in place; a standard kind
    // overwrites it, as the next step shows.
    event.SetEventType(S2SEVENT_NONE);
    EXPECT_EQ(event.GetEventName(), "mine");
    event.SetEventType(S2SEVENT_SESSION_START);
    EXPECT_EQ(event.GetEventName(), "session_start");
    // A null name is ignored and does not clear the current one.
    event.SetEventName(nullptr);
    EXPECT_EQ(event.GetEventName(), "session_start");
}

}  // namespace
