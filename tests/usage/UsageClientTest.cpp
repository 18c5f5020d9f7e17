// The usage-statistics client over a scripted session: uses, foreground
// seconds, levels, coins, purchases, custom integers and ad placements
// counted per user and per day, the usage report with the days it must carry
// and the days an accepted reply flags, item and purchase uploads that
// overlap, fail, retry and are killed without losing or repeating a record,
// the network check, and the silence of an install outside the sampling.
#include <cstdlib>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <vector>

#include "DeviceIdUtils.h"
#include "GameToolNet.h"
#include "NetAct.h"
#include "QuorvidFile.h"
#include "ServerSendController.h"
#include "UsageTestSupport.h"
#include "engine/base/PackedBytes.h"
#include "engine/network/HttpClient.h"
#include "gtuser2/GTUser.h"
#include "support/LoopbackServer.h"
#include "support/WriteKill.h"

namespace {

using gtuser2::GTUser;

// The statistics gateway: reports are always accepted; item uploads,
// purchase uploads and network checks take the next reply scripted for their
// kind (none left: HTTP 200 with status 1). Every request is recorded in
// order of arrival with its payload unscrambled.
class StatisticsGateway {
public:
    // The act numbers in a request's query, by which answer() picks the scripted reply and the
    // tests pick out one kind of request.
    static constexpr int kReport = 113;
    static constexpr int kItems = 111;
    static constexpr int kPurchases = 114;
    static constexpr int kNetworkCheck = 115;

    struct Reply {
        // Implicit, so a list of HTTP statuses scripts the standard body.
        Reply(int httpStatus) : status(httpStatus) {}
        // For replies whose HTTP status is fine but whose body refuses the upload, as in {200,
        // "{\"status\":0}"}.
        Reply(int httpStatus, std::string text) : status(httpStatus), body(std::move(text)) {}
        int status = 200;
        std::string body = "{\"status\":1}";
    };
    // A request together with the HTTP status it was answered with. The target is kept as it
    // arrived, so tests can compare the raw query as well as the decoded payload.
    struct Received {
        int act = 0;
        std::string target;
        json11::Json payload;
        int status = 200;
    };

    StatisticsGateway()
        : _server([this](httplib::Server& server) {
              server.Get(".*",
                         [this](const httplib::Request& req, httplib::Response& res) { answer(req, res); });
          }) {
        pointAddresses();
    }
    // Every gateway address to this server (again after a relaunch reset them).
    void pointAddresses() const {
        // Requests meant for the other gateways come here too. They get a reply, but actOf gives
        // them 0 and they are not recorded, so they do not disturb the order or the counts the
        // tests check.
        for (Gateway g : {Gateway::Push, Gateway::AdTracking, Gateway::Other, Gateway::AdsAccount,
                          Gateway::LevelStatistics, Gateway::Retention, Gateway::Statistics})
            GatewayAddresses::set(g, _server.host());
    }
    ~StatisticsGateway() { GatewayAddresses::resetForTest(); }

    void script(int act, std::vector<Reply> replies) {
        std::lock_guard<std::mutex> lock(_mutex);
        // Replaces whatever was still scripted for this kind instead of adding to it. The lock is
        // needed because the server answers on another thread than the test's.
        _scripted[act].assign(replies.begin(), replies.end());
    }
    // The requests on the statistics gateway's path, in order of arrival.
    std::vector<Received> received() const {
        // Returns a copy made under the lock, so a test can walk the list while further requests
        // arrive.
        std::lock_guard<std::mutex> lock(_mutex);
        return _received;
    }
    std::vector<Received> received(int act) const {
        std::vector<Received> out;
        // Goes through received(), which takes the lock. Locking here as well would deadlock,
        // since std::mutex is not recursive.
        for (const Received& r : received())
            if (r.act == act) out.push_back(r);
        return out;
    }
    std::vector<json11::Json> reports() const {
        std::vector<json11::Json> out;
        for (const Received& r : received(kReport)) out.push_back(r.payload);
        return out;
    }
    // The "ai" numbers of each upload of the kind, with whether it was answered HTTP 200.
    std::vector<std::pair<std::set<int>, bool>> uploads(int act) const {
        std::vector<std::pair<std::set<int>, bool>> out;
        for (const Received& r : received(act)) {
            std::set<int> numbers;
            for (const json11::Json& record : r.payload["props"].array_items())
                numbers.insert(record["ai"].int_value());
            // The flag looks at the HTTP status alone. A 200 whose body says status 0 counts as
            // true here although the client keeps its records.
            out.push_back({numbers, r.status == 200});
        }
        return out;
    }

private:
    // Gives 0 for any target off the statistics path. atoi stops at the first character that is no
    // digit, so "111&data=..." yields 111.
    static int actOf(const std::string& target) {
        static const std::string path = "/statistics/www/wwwroot/gateway.php?act=";
        if (target.rfind(path, 0) != 0) return 0;
        return std::atoi(target.c_str() + path.size());
    }
    static json11::Json payload(const std::string& target) {
        const size_t at = target.find("&data=");
        // A request with nothing after "&data=" (6 characters), such as the network check, has no
        // payload to unscramble and yields a null JSON value. Otherwise everything up to the end
        // of the target is taken as the payload.
        if (at == std::string::npos || at + 6 == target.size()) return json11::Json();
        std::string error;
        return json11::Json::parse(GameToolNet::getInstance()->decrypt(target.substr(at + 6)), error);
    }
    void answer(const httplib::Request& req, httplib::Response& res) {
        std::lock_guard<std::mutex> lock(_mutex);
        Reply reply(200);
        const int act = actOf(req.target);
        std::deque<Reply>& scripted = _scripted[act];
        // Reports skip the script even if replies were set for them. For the other kinds each
        // request uses up one reply, retries included, so four failed tries need four scripted
        // 500s.
        if (act != kReport && !scripted.empty()) {
            reply = scripted.front();
            scripted.pop_front();
        }
        // Recorded before the reply is sent, so once a test has seen the reply delivered, the
        // request is in the list. Refused requests are recorded too.
        if (act != 0) _received.push_back({act, req.target, payload(req.target), reply.status});
        res.status = reply.status;
        // Replies travel gzip-compressed; the scripted text is what the client has after
        // unpacking.
        res.set_content(engine::deflateGzip(reply.body), "application/octet-stream");
    }

    mutable std::mutex _mutex;
    std::map<int, std::deque<Reply>> _scripted;
    std::vector<Received> _received;
    // Declared last on purpose: members are built in order and destroyed in reverse, so the lock,
    // scripts and records exist for as long as the server whose handler uses them.
    LoopbackServer _server;
};

class UsageClientTest : public UsageTestFixture {
protected:
    void TearDown() override {
        engine::HttpClient::resetForTest();
        UsageTestFixture::TearDown();
    }
    static GTUser* user() { return GTUser::getInstance(); }
    static std::string dayText(int index) {
        // A day without a record comes back as a null pointer and is shown as "(none)", so a
        // failed comparison prints text instead of crashing.
        const gtuser2::GTDataDay* day = user()->getUserData()->getDay(index);
        return day ? day->toJsonString() : "(none)";
    }
    static bool waitForReplies() {
        // Waits for replies to requests already made. A retry that is still waiting for its delay
        // does not count, so tests that expect one step the time forward and wait again.
        return stepFramesUntil([] { return engine::HttpClient::getInstance()->undeliveredCount() == 0; });
    }
    // Puts the install into the statistics sampling; outside it neither reports nor record uploads
    // are sent.
    static void sampled() { QuorvidFile::getInstance()->setGTStatisticsUser(true); }
    // The report gate closed for a while: item uploads alone reach the gateway.
    static void reportJustSent() {
        QuorvidFile::getInstance()->setFirstLaunchSec(static_cast<int>(clock()) - 3600);
        // The reset must come first, as the success noted next is what closes the gate. Tests that
        // want a report again either reset the controller or move the clock on by 600 seconds.
        ServerSendController::resetForTest();
        ServerSendController::getInstance()->onSendSuccess(ServerSendController::SERVER_TYPE_GT_USER);
    }
};

TEST_F(UsageClientTest, AScriptedSessionIsCountedPerUserAndPerDay) {
    setClock(kDayStart + 10 * 3600);
    user()->setup(3);
    EXPECT_EQ(user()->getUserGroup(), 3);
    EXPECT_EQ(user()->getUserTotalUseCount(), 1) << "the launch is a use";
    // The third field is the use count. The last field gets an entry for each use with the level
    // last started by then, -1 for none.
    EXPECT_EQ(dayText(0), "1,0,1,0,0,0,0,0,0.000,0,0,N,N,-1*0");

    user()->addStartLevel(5);
    setClock(clock() + 30);
    user()->addWinLevel(5, 12);
    user()->addStartLevel(6);
    user()->addFailLevel(7);  // not the level started: counted only
    user()->userAlterGem(0);
    user()->userAlterGem(-5);
    user()->userAlterGem(20);
    // A map can mix entries: the zero for 100001 is passed over while 100002 is stored.
    user()->updateCustomIntDic(std::map<int, int>{{100001, 0}, {100002, 7}});
    user()->dbgInfo("it's a'test");
    // The "|" is removed from the name because the day's text uses it to separate entries; left
    // in, "game|over" would read back as two placements.
    user()->hasDisplayPlacement("game|over", true, "key");
    setClock(clock() + 10);
    user()->onPause();
    setClock(clock() + 120);
    user()->onResume();  // exactly 120 seconds away: no new use
    setClock(clock() + 5);
    user()->onPause();
    setClock(clock() + 121);
    user()->onResume();
    // The seconds are 30 + 10 + 5 = 45, and the absences add nothing. Two uses, two starts, one
    // win and one fail follow. Level 5 has its win after 30 seconds, while the fail of level 7
    // leaves level 6 at 0*0. The second use adds 6*0 to the last field.
    EXPECT_EQ(dayText(0), "1,45,2,2,1,1,0,0,0.000,0,5,5*1*30|6*0*0,gameover*0*0*1*0*1,-1*0|6*0");
    EXPECT_EQ(user()->getCustomInt(100002), 7);
    EXPECT_FALSE(user()->hasCustomInt(100001)) << "a zero never sets an entry";
    EXPECT_EQ(user()->getDbgInfo(), "its atest");
    EXPECT_EQ(user()->getUserTotalGotGems(), 20);
    EXPECT_EQ(user()->getUserTotalCostGems(), 5);
    EXPECT_TRUE(user()->isOneDayUserLoginAndPlay(0));

    // The next UTC day, after a restart: the record and the last level come back.
    relaunch();
    setClock(kDayStart + kDay + 600);
    user()->setup(3);
    EXPECT_EQ(user()->getCurrentDayIndex(), 1);
    EXPECT_EQ(dayText(1), "1,0,1,0,0,0,0,0,0.000,0,0,N,N,6*0");
    // Two uses on the first day plus this launch.
    EXPECT_EQ(user()->getUserTotalUseCount(), 3);
    EXPECT_EQ(user()->getUserTotalUseDays(), 2);
    EXPECT_EQ(user()->getTotalGameTime(), 45);

    // 730 days on, nothing is counted; totals still read.
    setClock(kDayStart + 730 * kDay);
    // Day indexes end at 729, so this start has no day to go to and must not be booked on the last
    // recorded one either.
    user()->addStartLevel(9);
    EXPECT_EQ(user()->getUserData()->getDay(1)->levelStartCount, 0);
    EXPECT_EQ(user()->getTodayGameTime(), 0);
    EXPECT_EQ(user()->getUserTotalUseDays(), 2);
}

TEST_F(UsageClientTest, TheReportCarriesUnacceptedDaysAndAnAcceptedOneFlagsThePastDays) {
    StatisticsGateway gateway;
    sampled();
    setClock(kDayStart + 10 * 3600);
    firstLaunchNow();
    user()->setup(2);
    // Changing a custom integer is what triggers a report throughout this test.
    user()->updateCustomIntDic(100005, 1);
    ASSERT_TRUE(waitForReplies());
    ASSERT_EQ(gateway.reports().size(), 1u);
    const json11::Json first = gateway.reports().back();
    EXPECT_EQ(first.object_items().size(), 35u);
    EXPECT_EQ(first["v"].int_value(), 203);
    EXPECT_EQ(first["up"].int_value(), 2);
    EXPECT_EQ(first["days"].object_items().size(), 1u);
    EXPECT_TRUE(first["days"]["0"].is_string());
    EXPECT_NE(first["dcl"].string_value().find("100005:1"), std::string::npos);
    // Today's numbers can still change, so an accepted reply leaves its flag at 0 and the day is
    // sent again; a past day is final once accepted.
    EXPECT_EQ(user()->getUserData()->submitFlags[0], 0) << "the running day stays unaccepted";

    // Day 2: days 0 and 2 go out; the accepted reply flags day 0 only.
    setClock(kDayStart + 2 * kDay + 3600);
    // Opens the send gate, so a report is not held back by the success of the previous one.
    ServerSendController::resetForTest();
    user()->updateCustomIntDic(100005, 2);
    ASSERT_TRUE(waitForReplies());
    ASSERT_EQ(gateway.reports().size(), 2u);
    const json11::Json second = gateway.reports().back();
    // Day 1 had no play and has no record, so it is left out rather than sent as an empty day.
    EXPECT_EQ(second["days"].object_items().size(), 2u);
    EXPECT_TRUE(second["days"]["0"].is_string());
    EXPECT_TRUE(second["days"]["2"].is_string());
    EXPECT_EQ(second["md"].int_value(), 2);
    EXPECT_EQ(user()->getUserData()->submitFlags[0], 1);
    EXPECT_EQ(user()->getUserData()->submitFlags[2], 0);
    // The text kept as last sent matches the payload the gateway unscrambled, key for key.
    EXPECT_EQ(user()->getLastSentData(), second.dump());

    // Within 120 seconds on a later day: throttled.
    ServerSendController::resetForTest();
    setClock(clock() + 60);
    user()->updateCustomIntDic(100005, 3);
    ASSERT_TRUE(waitForReplies());
    EXPECT_EQ(gateway.reports().size(), 2u);
    EXPECT_EQ(user()->getSendingData(), "");

    setClock(clock() + 600);
    ServerSendController::resetForTest();
    user()->updateCustomIntDic(100005, 4);
    ASSERT_TRUE(waitForReplies());
    ASSERT_EQ(gateway.reports().size(), 3u);
    EXPECT_EQ(gateway.reports().back()["days"].object_items().size(), 1u) << "only today is left";
    // The stored total of uses. The clock moved over days without a pause and resume, so the
    // launch is still the one use.
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("gtu2128919_r_1"), 1);
}

TEST_F(UsageClientTest, OverlappingItemUploadsNeitherLoseNorRepeatARecord) {
    StatisticsGateway gateway;
    sampled();
    setClock(kDayStart + 10 * 3600);
    user()->setup(1);
    reportJustSent();
    // The first upload fails once and is retried 5 seconds later; the second,
    // sent meanwhile, carries only its own record.
    gateway.script(StatisticsGateway::kItems, {500, 200, 200});
    user()->updatePropNum(1, 5, -10, 3, {}, 0, 0);
    ASSERT_TRUE(waitForReplies());
    user()->updatePropNum(1, 5, -20, 3, {}, 0, 0);
    ASSERT_TRUE(waitForReplies());
    EXPECT_EQ(user()->_getUnsendProps().size(), 1u) << "the first waits for its retry";
    // Six seconds carry the first upload past its 5-second retry delay.
    step(6);
    ASSERT_TRUE(waitForReplies());
    using Upload = std::pair<std::set<int>, bool>;
    // Record 1 is out on its own retry while record 2 is uploaded, so the second upload must not
    // take it along. An accepted upload has to remove just the numbers it carried; clearing the
    // whole list would lose record 1 here.
    EXPECT_EQ(gateway.uploads(StatisticsGateway::kItems),
              (std::vector<Upload>{{{1}, false}, {{2}, true}, {{1}, true}}));
    EXPECT_TRUE(user()->_getUnsendProps().empty());

    // An upload that fails every try keeps its record for the next one.
    gateway.script(StatisticsGateway::kItems, {500, 500, 500, 500, 200});
    user()->updatePropNum(1, 5, -30, 3, {}, 0, 0);
    // One upload makes up to four tries, the first and three retries 5 seconds apart. Each round
    // waits for a failure and then steps past the delay, using up the four scripted 500s and
    // leaving the 200 for the next upload.
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(waitForReplies());
        step(6);
    }
    ASSERT_TRUE(waitForReplies());
    EXPECT_EQ(user()->_getUnsendProps().size(), 1u);
    user()->updatePropNum(1, 5, -40, 3, {{1, 2}}, 0, 0);
    ASSERT_TRUE(waitForReplies());
    const auto uploads = gateway.uploads(StatisticsGateway::kItems);
    // Record 3 is the one that failed, 4 is the new exchange and 5 the item granted with it: a
    // granted item gets a record and number of its own.
    EXPECT_EQ(uploads.back(), (Upload{{3, 4, 5}, true}));
    EXPECT_TRUE(user()->_getUnsendProps().empty());
}

TEST_F(UsageClientTest, PurchasesAreCountedPerUserAndPerDay) {
    QuorvidFile* file = QuorvidFile::getInstance();
    // The highest level, the level being played and the level passed to purchase all differ (30, 9
    // and 12), so the checks can tell which one was used.
    file->setMaxLevel(30);
    file->setCurLevel(9);
    setClock(kDayStart + 10 * 3600);
    user()->setup(1);
    user()->purchase(2, 11, 0.99f, 12, {{3, 2}, {5, 100}}, 0, 0);
    file->setCurLevel(14);
    setClock(clock() + 60);
    user()->purchase(2, 12, 4.99f, 14, {{5, 50}}, 0, 0);
    EXPECT_EQ(user()->getUserData()->firstPayLv, 9)
        << "the level played at the first purchase, not the passed one";
    EXPECT_EQ(user()->getUserTotalPayCount(), 2);
    EXPECT_FLOAT_EQ(user()->getUserTotalPaySum(), 0.99f + 4.99f);
    // Granted items add up per item over all purchases: item 5 has 100 + 50 = 150.
    EXPECT_EQ(user()->getUserData()->getPropsString(), "3:2|5:150") << "the granted items";
    EXPECT_EQ(dayText(0), "1,60,1,0,0,0,0,0,5.980,2,0,N,N,-1*0");

    // The next UTC day (more than a day of foreground gap, so no seconds): its own sums.
    setClock(kDayStart + kDay + 11 * 3600);
    user()->purchase(2, 11, 1.99f, 15, {}, 0, 0);
    // A purchase alone opens the new day's record. It has no use and no level, so those fields
    // stay 0 and N.
    EXPECT_EQ(dayText(1), "1,0,0,0,0,0,0,0,1.990,1,0,N,N,N");
    EXPECT_EQ(dayText(0), "1,60,1,0,0,0,0,0,5.980,2,0,N,N,-1*0");
    EXPECT_EQ(user()->getUserTotalPayCount(), 3);
    EXPECT_EQ(user()->getUserData()->firstPayLv, 9);

    // A first purchase outside any level takes the highest level reached.
    relaunch();
    // Deleting the stored user after the relaunch and before setup makes a new user, whose next
    // purchase is again a first one. The level settings are kept elsewhere and survive.
    engine::UserDefault::getInstance()->deleteValueForKey(gtuser2::GTDataUser::kStoreKey);
    QuorvidFile::getInstance()->setCurLevel(0);
    user()->setup(1);
    user()->purchase(2, 11, 0.99f, 12, {}, 0, 0);
    EXPECT_EQ(user()->getUserData()->firstPayLv, 30);

    // 730 days on, nothing is counted.
    setClock(clock() + 730 * kDay);
    // The granted item is dropped along with the purchase: the count stays at 1 and the item list
    // stays empty.
    user()->purchase(2, 11, 0.99f, 12, {{3, 1}}, 0, 0);
    EXPECT_EQ(user()->getUserTotalPayCount(), 1);
    EXPECT_EQ(user()->getUserData()->getPropsString(), "");
}

TEST_F(UsageClientTest, APurchaseUploadsItsItemRecordsThenItsOwnRecordListingThem) {
    // These two answers from the Java side appear in the purchase upload as "pck" and "lth".
    java().setAnswer(QuorvidPlatform::kClassPath, "getPackageName", platform::JavaValue("game pkg"));
    java().setAnswer(QuorvidPlatform::kClassPath, "getLocalTimeZoneHour", platform::JavaValue(int32_t(8)));
    StatisticsGateway gateway;
    sampled();
    QuorvidFile::getInstance()->setMaxLevel(40);
    QuorvidFile::getInstance()->setDeviceId("device-1");
    setClock(kDayStart + 10 * 3600);
    user()->setup(1);
    reportJustSent();
    // An exchange whose upload fails every try leaves item record 1 unsent.
    gateway.script(StatisticsGateway::kItems, {500, 500, 500, 500});
    // With the report gate closed and every try refused, this leaves exactly one unsent item
    // record for the purchase to pick up.
    user()->updatePropNum(1, 5, -10, 3, {}, 0, 0);
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(waitForReplies());
        step(6);
    }
    ASSERT_EQ(user()->_getUnsendProps().size(), 1u);

    // Marks where the purchase's own requests begin, after the four failed item tries.
    const size_t before = gateway.received().size();
    // Far enough on for the report gate to be open again, so the purchase sends a report as well
    // as its records.
    setClock(clock() + 600);
    user()->purchase(2, 11, 0.99f, 12, {{3, 2}, {7, 1}}, 0, 0);
    ASSERT_TRUE(waitForReplies());
    const auto received = gateway.received();
    std::vector<int> acts;
    for (size_t i = before; i < received.size(); ++i) acts.push_back(received[i].act);
    ASSERT_EQ(acts, (std::vector<int>{StatisticsGateway::kReport, StatisticsGateway::kItems,
                                      StatisticsGateway::kPurchases}))
        << "the report with the purchase counted, then the item upload, then the purchase upload";
    const StatisticsGateway::Received& items = received[before + 1];
    const StatisticsGateway::Received& purchase = received[before + 2];
    // The total already includes this purchase, so the counting has to happen before the report is
    // built.
    EXPECT_EQ(gateway.reports().back()["tpc"].int_value(), 1);
    // Records 2 and 3 are the items granted now, and these numbers reappear as "gais" in the
    // purchase record. Purchases are numbered separately, so that record has "ai" 1.
    EXPECT_EQ(gateway.uploads(StatisticsGateway::kItems).back().first, (std::set<int>{1, 2, 3}))
        << "the unsent record and the two granted items";
    EXPECT_EQ(items.payload["props"][1]["gais"].array_items().size(), 0u);

    const std::string prefix = "/statistics/www/wwwroot/gateway.php?act=114&data=";
    ASSERT_EQ(purchase.target.rfind(prefix, 0), 0u);
    const std::string uuid = QuorvidFile::getInstance()->getRandomUUID();
    const int firstLogin = user()->getUserData()->firstLoginTime;
    // The whole text can be compared because json11 keeps object keys sorted. The odd price is
    // 0.99f widened to a double.
    EXPECT_EQ(
        purchase.payload.dump(),
        "{\"pck\": \"game pkg\", \"props\": [{\"ai\": 1, \"cdi\": 0, \"ci1\": 0, \"ci2\": 0, \"cml\": 40, "
        "\"deviceId\": \"device-1\", \"flt\": " +
            std::to_string(firstLogin) +
            ", \"gais\": [2, 3], \"lsl\": 12, \"lth\": 8, \"pid\": 11, \"pltid\": 2, "
            "\"pm\": 0.99000000953674316, \"pt\": " +
            std::to_string(clock()) + ", \"ptm\": 10, \"randomUUID\": \"" + uuid + "\"}]}");
    EXPECT_TRUE(user()->_getUnsendProps().empty());
    EXPECT_TRUE(user()->_getUnsendPurchases().empty());
}

TEST_F(UsageClientTest, UnsentPurchasesOutliveARestartAndLeaveOnlyOnAcceptance) {
    StatisticsGateway gateway;
    sampled();
    setClock(kDayStart + 10 * 3600);
    user()->setup(1);
    reportJustSent();
    gateway.script(StatisticsGateway::kPurchases, {500, 500, 500, 500});
    user()->purchase(2, 11, 0.99f, 12, {}, 0, 0);
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(waitForReplies());
        step(6);
    }
    ASSERT_EQ(user()->_getUnsendPurchases().size(), 1u) << "every try failed";

    // All four replies come with HTTP 200, so the body decides. Acceptance takes a numeric status
    // of 1 and no time-out notice; a text "1" is not enough.
    const struct {
        const char* what;
        const char* reply;
    } refused[] = {
        {"status 0", R"({"status":0})"},
        {"a text status", R"({"status":"1"})"},
        {"status 1 with a time-out", R"({"status":1,"data":{"info":"timeout"}})"},
        {"not JSON", "status 1"},
    };
    std::set<int> expected{1};
    for (const auto& r : refused) {
        SCOPED_TRACE(r.what);
        gateway.script(StatisticsGateway::kPurchases, {{200, r.reply}});
        user()->purchase(2, 11, 0.99f, 12, {}, 0, 0);
        ASSERT_TRUE(waitForReplies());
        // The new number is the current size plus one, so the set grows from {1} to {1, 2, 3, 4,
        // 5} over the four rows.
        expected.insert(static_cast<int>(expected.size()) + 1);
        EXPECT_EQ(gateway.uploads(StatisticsGateway::kPurchases).back().first, expected)
            << "one upload carries every unsent record";
        EXPECT_EQ(user()->_getUnsendPurchases().size(), expected.size());
    }

    relaunch();
    // The relaunch reset the gateway addresses, so they must point to this server again before
    // setup.
    gateway.pointAddresses();
    user()->setup(1);
    reportJustSent();
    EXPECT_EQ(user()->_getUnsendPurchases().size(), expected.size()) << "the stored list comes back";
    const size_t uploads = gateway.uploads(StatisticsGateway::kPurchases).size();
    user()->purchase(2, 11, 0.99f, 12, {}, 0, 0);
    ASSERT_TRUE(waitForReplies());
    ASSERT_EQ(gateway.uploads(StatisticsGateway::kPurchases).size(), uploads + 1);
    // The five stored records and the new one go out together. Number 6 shows that numbering goes
    // on after a restart instead of beginning again at 1.
    EXPECT_EQ(gateway.uploads(StatisticsGateway::kPurchases).back().first, (std::set<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(user()->_getUnsendPurchases().empty());
    // An emptied list is stored as an empty text.
    EXPECT_EQ(stored(GTUser::kUnsentPurchasesKey), "");
}

TEST_F(UsageClientTest, TheNetworkCheckHandsOnItsReplyUnjudgedOrNetworkFailOnce) {
    StatisticsGateway gateway;
    std::vector<std::string> answers;
    const auto answer = [&answers](const std::string& text) { answers.push_back(text); };
    gateway.script(StatisticsGateway::kNetworkCheck, {{200, R"({"status":0,"data":"x"})"}});
    user()->neworkIsOk(answer);
    ASSERT_TRUE(waitForReplies());
    ASSERT_EQ(gateway.received(StatisticsGateway::kNetworkCheck).size(), 1u);
    EXPECT_EQ(gateway.received().back().target, "/statistics/www/wwwroot/gateway.php?act=115&data=")
        << "no payload";
    EXPECT_EQ(answers, std::vector<std::string>{R"({"status":0,"data":"x"})"}) << "the reply text as it came";

    // Every try fails: three more, five seconds apart, then one answer.
    gateway.script(StatisticsGateway::kNetworkCheck, {500, 500, 500, 500});
    user()->neworkIsOk(answer);
    for (int retry = 1; retry <= 3; ++retry) {
        ASSERT_TRUE(waitForReplies());
        step(4);
        // The count includes the earlier check: 1 + 1 after the first failed try, up to 1 + 3
        // after the third. Four seconds must not bring the retry, and the fifth does.
        EXPECT_EQ(gateway.received(StatisticsGateway::kNetworkCheck).size(), size_t(1 + retry))
            << "not yet due";
        step(1);
    }
    ASSERT_TRUE(waitForReplies());
    EXPECT_EQ(gateway.received(StatisticsGateway::kNetworkCheck).size(), 5u);
    // The caller hears once, after the last try; the three failures before it are not passed on.
    EXPECT_EQ(answers, (std::vector<std::string>{R"({"status":0,"data":"x"})", "NETWORK_FAIL"}));
}

TEST_F(UsageClientTest, AnInstallOutsideTheSamplingSendsNoReportAndNoUpload) {
    StatisticsGateway gateway;
    // The rows share one install and depend on their order. The third changes nothing itself: it
    // shows that the blacklisting in the second also holds for a later launch.
    const struct {
        const char* what;
        void (*sampling)();
    } cases[] = {
        {"never drawn", [] {}},
        {"drawn in but blacklisted",
         [] {
             sampled();
             GTUser::getInstance()->addStatisticsBlacklist("other device");
             // The entry for another device must not matter; the one with this device's own id
             // takes the install out of the sampling.
             GTUser::getInstance()->addStatisticsBlacklist(DeviceIdUtils::getDeviceId());
         }},
        {"a later launch of the blacklisted install", [] {}},
    };
    setClock(kDayStart + 10 * 3600);
    int purchases = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        relaunch();
        gateway.pointAddresses();
        // Moves past the time limits on reports, so the silence is due to the sampling and not to
        // throttling.
        setClock(clock() + 600);
        c.sampling();
        user()->setup(1);
        user()->updateCustomIntDic(100005, 1);
        user()->updatePropNum(1, 5, -10, 3, {{2, 1}}, 0, 0);
        user()->purchase(2, 11, 0.99f, 12, {{3, 1}}, 0, 0);
        ASSERT_TRUE(waitForReplies());
        EXPECT_TRUE(gateway.received().empty()) << "nothing reaches the statistics gateway";
        // The total carries over each relaunch, so it reaches 3 by the last row.
        EXPECT_EQ(user()->getUserTotalPayCount(), ++purchases) << "the counting goes on";
        engine::UserDefault* settings = engine::UserDefault::getInstance();
        EXPECT_EQ(settings->getIntegerForKey("gtu2128919_r_1"), user()->getUserTotalUseCount());
        EXPECT_EQ(settings->getIntegerForKey("gtu2128919_r_4"), purchases) << "the totals are still written";
        EXPECT_TRUE(user()->_getUnsendProps().empty()) << "no list of records that never leave";
        EXPECT_TRUE(user()->_getUnsendPurchases().empty());
    }
    EXPECT_FALSE(user()->isInStatisticsBlacklist()) << "the list is this launch's; the drawn-out state stays";
    EXPECT_EQ(QuorvidFile::getInstance()->getGTStatisticsUserState(), 0);
}

// Kills the process at the n-th write of the stored settings that reaches the stage.
struct NthWriteKill {
    // Function-local statics, because the hook is a plain function pointer and cannot carry state.
    // The child sets them after the fork, so the parent's copies stay at their defaults.
    static int& left() {
        static int n = 0;
        return n;
    }
    static write_kill::Stage& stage() {
        static write_kill::Stage s = write_kill::Stage::BeforeRename;
        return s;
    }
    static void hook(write_kill::Stage at, const std::string& target) {
        static const std::string file = "UserDefault.xml";
        // Writes of other files and other stages of the same write are not counted, so n means the
        // n-th write of the settings alone.
        if (at != stage() || target.size() < file.size() ||
            target.compare(target.size() - file.size(), file.size(), file) != 0)
            return;
        // SIGKILL cannot be caught: no destructor runs and nothing more is flushed, as when the
        // system ends the process.
        if (--left() == 0) raise(SIGKILL);
    }
};

// A kind of record upload: what makes a record of it with the items granted,
// and its stored list. The child's grants make its last request leave before
// its last write but one, so no request of it is still on its way once it is
// killed.
struct UploadKind {
    const char* name;
    int act;
    std::map<int, int> childGrants;
    // The item kind makes two records, the exchange and its grant: 2 x 2 + 1 = 5 writes. The
    // purchase kind grants nothing and makes one: 2 + 1 = 3.
    int childWrites;  // each record's number and its add, then the removal
    void (*record)(const std::map<int, int>& granted);
    json11::Json::array (*unsent)();
};

const UploadKind kUploadKinds[] = {
    {"items",
     StatisticsGateway::kItems,
     {{2, 1}},
     5,
     [](const std::map<int, int>& granted) {
         GTUser::getInstance()->updatePropNum(1, 5, -1, 3, granted, 0, 0);
     },
     [] { return GTUser::getInstance()->_getUnsendProps(); }},
    {"purchases",
     StatisticsGateway::kPurchases,
     {},
     3,
     [](const std::map<int, int>& granted) {
         GTUser::getInstance()->purchase(2, 11, 0.99f, 3, granted, 0, 0);
     },
     [] { return GTUser::getInstance()->_getUnsendPurchases(); }},
};

TEST_F(UsageClientTest, AnUploadKilledAtAnyWriteLosesNoStoredRecordAndRepeatsNoAcceptedOne) {
    StatisticsGateway gateway;
    sampled();
    setClock(kDayStart + 10 * 3600);
    user()->setup(1);
    reportJustSent();
    // Writes out what setup left pending, so the child's write count begins with its own record.
    engine::UserDefault::getInstance()->flush();
    for (const UploadKind& kind : kUploadKinds) {
        for (write_kill::Stage stage : {write_kill::Stage::TemporaryHalfWritten,
                                        write_kill::Stage::BeforeRename, write_kill::Stage::Renamed}) {
            // Goes one past the expected writes, so the last round also covers a child that got
            // through all of them. Whether that child was killed is not checked.
            for (int n = 1; n <= kind.childWrites + 1; ++n) {
                SCOPED_TRACE(testing::Message()
                             << kind.name << ", stage " << static_cast<int>(stage) << ", write " << n);
                // fork copies just the calling thread, so a client with threads of its own would
                // not work in the child. After the reset, the child and then the parent each start
                // a new one.
                engine::HttpClient::resetForTest();
                const size_t uploadsBefore = gateway.uploads(kind.act).size();
                // The gateway's server stays in the parent, so the child's requests are recorded
                // here and can be read after its death.
                const pid_t child = fork();
                if (child == 0) {
                    NthWriteKill::left() = n;
                    NthWriteKill::stage() = stage;
                    engine::FileUtils::setWriteStageHookForTest(&NthWriteKill::hook);
                    kind.record(kind.childGrants);
                    waitForReplies();
                    // Leaves without running the parent's teardown, exit handlers and remaining
                    // tests a second time in the child.
                    _exit(0);
                }
                int status = 0;
                // The child must be gone before its uploads are counted and the settings file is
                // read.
                waitpid(child, &status, 0);
                if (n <= kind.childWrites) {
                    EXPECT_TRUE(WIFSIGNALED(status)) << "the child reached the kill point";
                }
                // The next launch: the stored settings from the file, then one more record.
                relaunch();
                // A kill before the rename leaves a temporary file behind, which has to be cleared
                // as a real start would do.
                engine::FileUtils::getInstance()->removeStaleTemporaryFiles();
                gateway.pointAddresses();
                user()->setup(1);
                reportJustSent();
                // Read after setup and before the next record, so these are the records that
                // survived in the file.
                std::set<int> storedNumbers;
                for (const json11::Json& record : kind.unsent())
                    storedNumbers.insert(record["ai"].int_value());
                std::set<int> acceptedByChild;
                const auto childUploads = gateway.uploads(kind.act);
                for (size_t i = uploadsBefore; i < childUploads.size(); ++i)
                    if (childUploads[i].second)
                        acceptedByChild.insert(childUploads[i].first.begin(), childUploads[i].first.end());
                // One more record without grants triggers an upload, which has to take every
                // stored record with it.
                kind.record({});
                ASSERT_TRUE(waitForReplies());
                EXPECT_TRUE(kind.unsent().empty()) << "every stored record went out and was accepted";
                const auto after = gateway.uploads(kind.act);
                ASSERT_EQ(after.size(), childUploads.size() + 1);
                for (int ai : storedNumbers)
                    EXPECT_TRUE(after.back().first.count(ai)) << "record " << ai << " kept";
                for (int ai : acceptedByChild) {
                    // A record that was accepted but is still stored may go out again: a kill
                    // before the removal reaches the file, write 5 for items or 3 for purchases,
                    // leaves the client no trace of the acceptance. Once the removal is stored,
                    // the number must not appear again, which also rules out handing it to a new
                    // record.
                    if (!storedNumbers.count(ai)) {
                        EXPECT_FALSE(after.back().first.count(ai)) << "record " << ai << " repeated";
                    }
                }
            }
        }
    }
}

}  // namespace
