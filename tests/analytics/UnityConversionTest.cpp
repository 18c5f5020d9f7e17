// The ad network's conversion events against a loopback endpoint: the exact
// request addresses, confirmation by a 200 answer only, the stored logs and
// their reading across a restart, the purchase threshold, the ad-revenue
// timer and the resend scan.
#include <gtest/gtest.h>

#include "ConversionTestSupport.h"
#include "QuorvidSdk.h"
#include "engine/base/Ref.h"
#include "sdk/adsource/AdSourceUtils.h"
#include "sdk/analytics/UnityEventManager.h"
#include "sdk/analytics/UnityNumberText.h"

namespace {

constexpr const char* kEvents = "/v1/events";
// The expected ts values below repeat this number as text, as in ts=1798452000, so the two have to
// change together.
constexpr int64_t kNowSec = 1798452000;

// Fixes the inputs that end up in an event address, so that tests can compare whole query strings:
// the package name comes out as store_id, the advertising id as aid and the stored install time as
// install_ts. A test then picks a channel, saves the ids, triggers a send and waits in settle()
// before it looks at queries() or at the logs.
class UnityConversionTest : public ConversionFixture {
protected:
    void SetUp() override {
        ConversionFixture::SetUp();
        answer("getPackageName", platform::JavaValue(std::string("com.example.bubbles")));
        setIdfa("ad-1");
        engine::UserDefault::getInstance()->setIntegerForKey(UnityEventManager::kInstallTimeKey, 1700000000);
    }
    void TearDown() override {
        // Lets go of what the test's calls autoreleased while the base fixture is still set up.
        engine::AutoreleasePool::getInstance()->clear();
        ConversionFixture::TearDown();
    }
    // The channel decides whether events are logged: under "unityads" a sent event stays in its
    // stored log until it is confirmed, while under "googleplay" it goes out without a log entry.
    static void onChannel(const char* channel) {
        adsource::AdSourceUtils::getInstance()->_updateMaxPrioritySource(
            adsource::AdSource::create(adsource::ADSOURCE_FROM_S2S, channel, "", "", "", 0.f, ""));
    }
    // Asked for again after each restart(); the tests do not carry a pointer to the manager across
    // one.
    static UnityEventManager* manager() { return UnityEventManager::GetUnityEventManager(); }
    // The ampersand in the campaign id must be escaped, or it would split the query into an extra
    // pair; the expected text is campaign_id=cmp%261. The second argument comes out as gamer_id
    // and the third as game_id, the reverse of their order in the address.
    static UnityEventManager* withIds() {
        manager()->SaveActData("cmp&1", "gamer-1", "game-1");
        return manager();
    }
    static std::string stored(const char* key) {
        return engine::UserDefault::getInstance()->getStringForKey(key);
    }
    // Cuts each request the server has seen down to the part after '?'. A target without '?' comes
    // back whole, since npos + 1 wraps to 0. Nothing is removed here, so counts add up over the
    // steps of a test unless clearSeen() is called.
    std::vector<std::string> queries() const {
        std::vector<std::string> out;
        for (const SeenRequest& r : server.seenAt(kEvents))
            out.push_back(r.target.substr(r.target.find('?') + 1));
        return out;
    }
};

TEST_F(UnityConversionTest, AddressesCarryEveryPairInOrderPercentEncoded) {
    UnityEventManager* m = withIds();
    // Filled by position: advertising id, tracking flag, platform, store id, event time, install
    // time, attribution flag. The campaign, game and gamer ids are not in the struct; they come
    // from what withIds() saved.
    SessionEvent_st session{"X", 1, "android", "com.example.bubbles", 100, 90, 1};
    EXPECT_EQ(
        m->FormatSessionUrl(session),
        server.host() +
            "/v1/events?aid=X&tracking_enabled=1&campaign_id=cmp%261&game_id=game-1&platform=android&"
            "store_id=com.example.bubbles&event=session&ts=100&install_ts=90&was_conversion_attributed=1&"
            "gamer_id=gamer-1");
    // The platform picks the name of the advertising id's pair: aid for "android", ifa for "ios".
    session.platform = "ios";
    EXPECT_NE(m->FormatSessionUrl(session).find("?ifa=X&tracking_enabled=1&"), std::string::npos);
    // An empty advertising id drops its pair altogether instead of sending an empty value, so
    // tracking_enabled follows '?' directly.
    session.idfa = "";
    EXPECT_NE(m->FormatSessionUrl(session).find("?tracking_enabled=1&"), std::string::npos);

    PurchaseEvent_st purchase{"X", 1, "android", "s", 0.15f, "USD", 7, 6, 1};
    EXPECT_EQ(
        m->FormatPurchaseUrl(purchase),
        server.host() +
            "/v1/events?aid=X&tracking_enabled=1&campaign_id=cmp%261&game_id=game-1&platform=android&"
            "store_id=s&event=purchase&value=0.15&currency=USD&ts=7&install_ts=6&was_conversion_attributed=1&"
            "gamer_id=gamer-1");
    // Ad revenue shares the purchase struct and differs in the event name. Values are written with
    // six significant digits, which turns 0.00123456789 into 0.00123457.
    purchase.value = 0.00123456789f;
    EXPECT_NE(m->FormatAdRevenueUrl(purchase).find("&event=ad_revenue&value=0.00123457&currency=USD&"),
              std::string::npos);
    EXPECT_EQ(to_string_with_precision(0.1234f, 3), "0.123");
    // The precision counts significant digits, not decimals. 0.1234 gives 0.123 under either
    // reading, but 2000 at precision 3 switches to exponent form, which a fixed three decimals
    // would not do.
    EXPECT_EQ(to_string_with_precision(2000.f, 3), "2e+03");
    EXPECT_EQ(to_string_unityonly(int64_t{1798452000}), "1798452000");
}

TEST_F(UnityConversionTest, AnUnconfirmedSessionStaysLoggedAndGoesAgainAfterARestartUntilConfirmed) {
    onChannel("unityads");
    server.script(kEvents, {{500, ""}});
    withIds()->SendSessionEventByAuto();
    ASSERT_TRUE(settle());
    ASSERT_EQ(queries().size(), 1u);
    EXPECT_EQ(queries()[0],
              "aid=ad-1&tracking_enabled=1&campaign_id=cmp%261&game_id=game-1&platform=android&"
              "store_id=com.example.bubbles&event=session&ts=1798452000&install_ts=1700000000&"
              "was_conversion_attributed=1&gamer_id=gamer-1");
    // In the session log each time is followed by '*', the last one too. The 500 answer has left
    // the entry in place.
    EXPECT_EQ(stored("UnityEventsSaveKey_SessionTsLog"), "1798452000*");

    // A 200 without success is impossible on the wire; a 204 is not a confirmation either.
    server.script(kEvents, {{204, ""}});
    manager()->scanUnityEventLogSend();
    ASSERT_TRUE(settle());
    EXPECT_EQ(stored("UnityEventsSaveKey_SessionTsLog"), "1798452000*");

    // From here the entry can come only from the stored text, as the manager has to read its log
    // again.
    restart();
    // Drops the earlier requests, so that the single one counted below is the resend made after
    // the restart.
    server.clearSeen();
    server.script(kEvents, {{200, ""}});
    EXPECT_EQ(manager()->sessionLog(), std::vector<std::string>{"1798452000"});
    manager()->scanUnityEventLogSend();
    ASSERT_TRUE(settle());
    ASSERT_EQ(queries().size(), 1u);
    EXPECT_NE(queries()[0].find("&ts=1798452000&"), std::string::npos);
    EXPECT_EQ(stored("UnityEventsSaveKey_SessionTsLog"), "");
    EXPECT_TRUE(manager()->sessionLog().empty());
}

TEST_F(UnityConversionTest, AScanDoesNotSendAgainWhatIsStillInFlight) {
    onChannel("unityads");
    // The third value holds the answer back, so both scans run while the first request is still
    // open. If a scan ignored requests in flight, the count below would be 3.
    server.script(kEvents, {{200, "", 300}});
    withIds()->SendSessionEventByAuto();
    manager()->scanUnityEventLogSend();
    manager()->scanUnityEventLogSend();
    ASSERT_TRUE(settle());
    EXPECT_EQ(queries().size(), 1u);
    EXPECT_TRUE(manager()->sessionLog().empty());
}

TEST_F(UnityConversionTest, MissingIdsSendNothingAndOtherChannelsAreSentButNeverLogged) {
    onChannel("unityads");
    // The empty second argument is the gamer id. One missing id is enough to hold the request
    // back, yet the session is still logged and so remains available to a later scan.
    manager()->SaveActData("c", "", "g");
    manager()->SendSessionEventByAuto();
    ASSERT_TRUE(settle());
    EXPECT_TRUE(queries().empty());
    EXPECT_EQ(manager()->sessionLog().size(), 1u);

    restart();
    // The session logged above outlives the restart in the stored settings, and would otherwise
    // make the empty-log check below fail.
    engine::UserDefault::getInstance()->setStringForKey("UnityEventsSaveKey_SessionTsLog", "");
    engine::UserDefault::getInstance()->setStringForKey("asd213_z1", "");
    onChannel("googleplay");
    server.script(kEvents, {{500, ""}});
    withIds()->SendSessionEventByAuto();
    // 0.2 passes the threshold of a tenth in one step, so a purchase goes out next to the session,
    // which makes two requests. The sum is back at 0 afterwards even though the answer was a 500.
    manager()->UnityPurchaseEventCountEcpm(0.2f);
    ASSERT_TRUE(settle());
    EXPECT_EQ(queries().size(), 2u);
    EXPECT_TRUE(manager()->sessionLog().empty());
    EXPECT_TRUE(manager()->purchaseLog().empty());
    EXPECT_EQ(manager()->purchaseSum(), 0.f);
}

TEST_F(UnityConversionTest, PurchaseEventsGoOnceTheFloatSumPassesATenth) {
    onChannel("unityads");
    server.script(kEvents, {{200, ""}});
    UnityEventManager* m = withIds();
    // The pairs are chosen for float rounding. 0.04f + 0.06f comes to about 0.099999994, just
    // short of a tenth, while 0.05f + 0.05f comes to about 0.1000000015, just past it.
    m->UnityPurchaseEventCountEcpm(0.04f);
    m->UnityPurchaseEventCountEcpm(0.06f);
    ASSERT_TRUE(settle());
    EXPECT_TRUE(queries().empty());
    restart();
    // The purchase sum is stored and survives the restart. Left at nearly 0.1, it would pass the
    // threshold with the first 0.05 and send about 0.15 instead of 0.1.
    engine::UserDefault::getInstance()->setFloatForKey("UnityEventsSaveKey_PurchaseEcmpCount", 0.f);
    onChannel("unityads");
    withIds()->UnityPurchaseEventCountEcpm(0.05f);
    manager()->UnityPurchaseEventCountEcpm(0.05f);
    ASSERT_TRUE(settle());
    ASSERT_EQ(queries().size(), 1u);
    EXPECT_NE(queries()[0].find("&event=purchase&value=0.1&currency=USD&ts=1798452000&"), std::string::npos);
    EXPECT_TRUE(manager()->purchaseLog().empty());
    // The ad-revenue sum kept every worth, across the restart too.
    EXPECT_FLOAT_EQ(manager()->adRevenueSum(), 0.2f);
}

TEST_F(UnityConversionTest, AdRevenueBecomesARecordEveryFiveMinutesAndGoesOutOldestFirstOneAtATime) {
    onChannel("unityads");
    // The limit is 300 seconds and includes its edge: 299 seconds after the last record nothing is
    // made, at 300 one is.
    const struct {
        int sinceLast;
        bool record;
    } cases[] = {{299, false}, {300, true}};
    for (const auto& c : cases) {
        // Each case starts from a manager that has not yet read its state, so the values stored
        // next are the ones it picks up. The log is reset to "[]" to keep one case's record out of
        // the next.
        restart();
        engine::UserDefault::getInstance()->setStringForKey("UnityEventsSaveKey_AdRevenueTsLog", "[]");
        engine::UserDefault::getInstance()->setIntegerForKey("UnityEventsSaveKey_AdRevenueOldTime",
                                                             static_cast<int>(kNowSec - c.sinceLast));
        engine::UserDefault::getInstance()->setFloatForKey("UnityEventsSaveKey_AdRevenueEcmpCount", 2.5f);
        onChannel("unityads");
        manager()->SaveActData("", "", "");  // nothing goes out yet
        manager()->adRevenueTick();
        EXPECT_EQ(manager()->adRevenueLog().size(), c.record ? 1u : 0u) << c.sinceLast;
        if (c.record) {
            // The record holds a thousandth of the collected sum: 2.5 / 1000 = 0.0025. Purchase
            // events send their sum undivided.
            EXPECT_FLOAT_EQ(manager()->adRevenueLog().begin()->second, 0.0025f);
        }
    }

    // Three records logged while offline: one request per tick, each after the one before is answered.
    engine::UserDefault::getInstance()->setStringForKey("UnityEventsSaveKey_AdRevenueTsLog",
                                                        "[[300,0.5],[100,0.25],[200,0.125]]");
    restart();
    onChannel("unityads");
    server.script(kEvents, {{200, "", 200}});
    withIds();
    UnityEventManager::scanUnityEventRevenue();
    // Two ticks pass while the first answer is held back. The second must send nothing, which is
    // why one request is counted after settle().
    step(3.f);
    step(3.f);
    ASSERT_TRUE(settle());
    ASSERT_EQ(queries().size(), 1u);
    EXPECT_NE(queries()[0].find("&value=0.25&currency=USD&ts=100&"), std::string::npos);
    step(3.f);
    ASSERT_TRUE(settle());
    step(3.f);
    ASSERT_TRUE(settle());
    ASSERT_EQ(queries().size(), 3u);
    EXPECT_NE(queries()[1].find("&ts=200&"), std::string::npos);
    EXPECT_NE(queries()[2].find("&ts=300&"), std::string::npos);
    // An empty value log is stored as "[]", unlike the session log, which becomes an empty string.
    EXPECT_EQ(stored("UnityEventsSaveKey_AdRevenueTsLog"), "[]");
}

TEST_F(UnityConversionTest, StoredLogsThatDoNotReadStartEmptyAndAreReplacedAtTheNextStore) {
    // The long text is 6 + 2993 + 1 = 3000 characters of valid JSON, so its length alone gets it
    // refused. Within a readable array, entries that are not pairs or whose time is not positive
    // are skipped one by one. The value 1e300 keeps its record, but must come out as a finite
    // float.
    const struct {
        const char* what;
        std::string text;
        size_t records;
    } cases[] = {
        {"two records", "[[5,0.5],[7,1.5]]", 2},
        {"3000 characters", "[[1,1]" + std::string(2993, ' ') + "]", 0},
        {"not JSON", "[[1,", 0},
        {"not an array", "{\"a\":1}", 0},
        {"records without a time", "[3,[0,1],[-2,1],\"x\"]", 0},
        {"a later duplicate wins", "[[5,0.5],[5,2]]", 1},
        {"a value past the float range", "[[5,1e300]]", 1},
    };
    for (const auto& c : cases) {
        const auto log = UnityEventManager::parseValueLog(c.text);
        EXPECT_EQ(log.size(), c.records) << c.what;
        for (const auto& entry : log) EXPECT_TRUE(std::isfinite(entry.second)) << c.what;
    }
    EXPECT_EQ(UnityEventManager::parseValueLog("[[5,0.5],[5,2]]").at(5), 2.f);
    EXPECT_EQ(UnityEventManager::parseSessionLog("100*200"), (std::vector<std::string>{"100", "200"}));
    // Empty pieces and pieces that are not numbers are passed over, and reading goes on behind
    // them. The line above shows that the final '*' may be absent.
    EXPECT_EQ(UnityEventManager::parseSessionLog("100**x1*300*"), (std::vector<std::string>{"100", "300"}));

    engine::UserDefault::getInstance()->setStringForKey("UnityEventsSaveKey_PurchaseTsLog",
                                                        "[[1,1]" + std::string(2995, ' ') + "]");
    onChannel("unityads");
    EXPECT_TRUE(manager()->purchaseLog().empty());
    // The next store writes the log as held in memory, which is empty after the refused text, so
    // the new record replaces the 3002 stored characters instead of joining them.
    manager()->setNewEventRecordPurchase(42, 0.5f);
    EXPECT_EQ(stored("UnityEventsSaveKey_PurchaseTsLog"), "[[42,0.5]]");
    EXPECT_EQ(UnityEventManager::valueLogText({}), "[]");
}

TEST_F(UnityConversionTest, TheSdkStartSendsASessionAndAReturnToTheForegroundResendsWhatIsUnconfirmed) {
    onChannel("unityads");
    withIds();
    // Neither the ids nor the channel is set again after this restart, so the request and the log
    // entry below depend on what outlasts it.
    restart();
    server.script(kEvents, {{500, ""}});
    QuorvidSdk::getInstance()->init(nullptr, 0, 3);
    ASSERT_TRUE(settle());
    ASSERT_EQ(queries().size(), 1u);
    EXPECT_NE(queries()[0].find("event=session&ts=1798452000&"), std::string::npos);
    EXPECT_EQ(manager()->sessionLog(), std::vector<std::string>{"1798452000"});

    server.script(kEvents, {{200, ""}});
    QuorvidSdk::getInstance()->onAppEnterBackground();
    // Two requests in all means that the return resends the logged session and does not add a new
    // one.
    QuorvidSdk::getInstance()->onAppEnterForeground();
    ASSERT_TRUE(settle());
    EXPECT_EQ(queries().size(), 2u);
    EXPECT_TRUE(manager()->sessionLog().empty());

    // The start also set the ad-revenue timer going.
    manager()->UnityPurchaseEventCountEcpm(0.05f);
    // 0.05 is below the purchase threshold, so the third request is the ad-revenue record: 0.05 /
    // 1000, written as 5e-05.
    step(3.f);
    ASSERT_TRUE(settle());
    ASSERT_EQ(queries().size(), 3u);
    EXPECT_NE(queries()[2].find("event=ad_revenue&value=5e-05&"), std::string::npos) << queries()[2];
}

}  // namespace
