// The usage-statistics client over a scripted session: uses, foreground
// seconds, levels, coins, custom integers and ad placements counted per user
// and per day, the usage report with the days it must carry and the days an
// accepted reply flags, and item uploads that overlap, fail, retry and are
// killed without losing or repeating a record.
#include <deque>
#include <mutex>
#include <set>
#include <vector>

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

// The statistics gateway: reports are always accepted; item uploads take the
// next scripted HTTP status (200 accepts). Both are recorded, unscrambled.
class StatisticsGateway {
public:
    StatisticsGateway()
        : _server([this](httplib::Server& server) {
              server.Get(".*",
                         [this](const httplib::Request& req, httplib::Response& res) { answer(req, res); });
          }) {
        pointAddresses();
    }
    // Every gateway address to this server (again after a relaunch reset them).
    void pointAddresses() const {
        for (Gateway g : {Gateway::Push, Gateway::AdTracking, Gateway::Other, Gateway::AdsAccount,
                          Gateway::LevelStatistics, Gateway::Retention, Gateway::Statistics})
            GatewayAddresses::set(g, _server.host());
    }
    ~StatisticsGateway() { GatewayAddresses::resetForTest(); }

    void scriptItems(std::vector<int> statuses) {
        std::lock_guard<std::mutex> lock(_mutex);
        _itemStatuses.assign(statuses.begin(), statuses.end());
    }
    std::vector<json11::Json> reports() const {
        std::lock_guard<std::mutex> lock(_mutex);
        return _reports;
    }
    // The "ai" numbers of each item upload, with whether it was accepted.
    std::vector<std::pair<std::set<int>, bool>> itemUploads() const {
        std::lock_guard<std::mutex> lock(_mutex);
        return _items;
    }

private:
    static json11::Json payload(const std::string& target) {
        const size_t at = target.find("&data=");
        std::string error;
        return json11::Json::parse(GameToolNet::getInstance()->decrypt(target.substr(at + 6)), error);
    }
    void answer(const httplib::Request& req, httplib::Response& res) {
        std::lock_guard<std::mutex> lock(_mutex);
        int status = 200;
        if (req.target.find("act=113&") != std::string::npos) {
            _reports.push_back(payload(req.target));
        } else if (req.target.find("act=111&") != std::string::npos) {
            if (!_itemStatuses.empty()) {
                status = _itemStatuses.front();
                _itemStatuses.pop_front();
            }
            std::set<int> numbers;
            for (const json11::Json& record : payload(req.target)["props"].array_items())
                numbers.insert(record["ai"].int_value());
            _items.push_back({numbers, status == 200});
        }
        res.status = status;
        res.set_content(engine::deflateGzip("{\"status\":1}"), "application/octet-stream");
    }

    mutable std::mutex _mutex;
    std::deque<int> _itemStatuses;
    std::vector<json11::Json> _reports;
    std::vector<std::pair<std::set<int>, bool>> _items;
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
        const gtuser2::GTDataDay* day = user()->getUserData()->getDay(index);
        return day ? day->toJsonString() : "(none)";
    }
    static bool waitForReplies() {
        return stepFramesUntil([] { return engine::HttpClient::getInstance()->undeliveredCount() == 0; });
    }
    static void sampled() { QuorvidFile::getInstance()->setGTStatisticsUser(true); }
    // The report gate closed for a while: item uploads alone reach the gateway.
    static void reportJustSent() {
        QuorvidFile::getInstance()->setFirstLaunchSec(static_cast<int>(clock()) - 3600);
        ServerSendController::resetForTest();
        ServerSendController::getInstance()->onSendSuccess(ServerSendController::SERVER_TYPE_GT_USER);
    }
};

TEST_F(UsageClientTest, AScriptedSessionIsCountedPerUserAndPerDay) {
    setClock(kDayStart + 10 * 3600);
    user()->setup(3);
    EXPECT_EQ(user()->getUserGroup(), 3);
    EXPECT_EQ(user()->getUserTotalUseCount(), 1) << "the launch is a use";
    EXPECT_EQ(dayText(0), "1,0,1,0,0,0,0,0,0.000,0,0,N,N,-1*0");

    user()->addStartLevel(5);
    setClock(clock() + 30);
    user()->addWinLevel(5, 12);
    user()->addStartLevel(6);
    user()->addFailLevel(7);  // not the level started: counted only
    user()->userAlterGem(0);
    user()->userAlterGem(-5);
    user()->userAlterGem(20);
    user()->updateCustomIntDic(std::map<int, int>{{100001, 0}, {100002, 7}});
    user()->dbgInfo("it's a'test");
    user()->hasDisplayPlacement("game|over", true, "key");
    setClock(clock() + 10);
    user()->onPause();
    setClock(clock() + 120);
    user()->onResume();  // exactly 120 seconds away: no new use
    setClock(clock() + 5);
    user()->onPause();
    setClock(clock() + 121);
    user()->onResume();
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
    EXPECT_EQ(user()->getUserTotalUseCount(), 3);
    EXPECT_EQ(user()->getUserTotalUseDays(), 2);
    EXPECT_EQ(user()->getTotalGameTime(), 45);

    // 730 days on, nothing is counted; totals still read.
    setClock(kDayStart + 730 * kDay);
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
    EXPECT_EQ(user()->getUserData()->submitFlags[0], 0) << "the running day stays unaccepted";

    // Day 2: days 0 and 2 go out; the accepted reply flags day 0 only.
    setClock(kDayStart + 2 * kDay + 3600);
    ServerSendController::resetForTest();
    user()->updateCustomIntDic(100005, 2);
    ASSERT_TRUE(waitForReplies());
    ASSERT_EQ(gateway.reports().size(), 2u);
    const json11::Json second = gateway.reports().back();
    EXPECT_EQ(second["days"].object_items().size(), 2u);
    EXPECT_TRUE(second["days"]["0"].is_string());
    EXPECT_TRUE(second["days"]["2"].is_string());
    EXPECT_EQ(second["md"].int_value(), 2);
    EXPECT_EQ(user()->getUserData()->submitFlags[0], 1);
    EXPECT_EQ(user()->getUserData()->submitFlags[2], 0);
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
    gateway.scriptItems({500, 200, 200});
    user()->updatePropNum(1, 5, -10, 3, {}, 0, 0);
    ASSERT_TRUE(waitForReplies());
    user()->updatePropNum(1, 5, -20, 3, {}, 0, 0);
    ASSERT_TRUE(waitForReplies());
    EXPECT_EQ(user()->_getUnsendProps().size(), 1u) << "the first waits for its retry";
    step(6);
    ASSERT_TRUE(waitForReplies());
    using Upload = std::pair<std::set<int>, bool>;
    EXPECT_EQ(gateway.itemUploads(), (std::vector<Upload>{{{1}, false}, {{2}, true}, {{1}, true}}));
    EXPECT_TRUE(user()->_getUnsendProps().empty());

    // An upload that fails every try keeps its record for the next one.
    gateway.scriptItems({500, 500, 500, 500, 200});
    user()->updatePropNum(1, 5, -30, 3, {}, 0, 0);
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(waitForReplies());
        step(6);
    }
    ASSERT_TRUE(waitForReplies());
    EXPECT_EQ(user()->_getUnsendProps().size(), 1u);
    user()->updatePropNum(1, 5, -40, 3, {{1, 2}}, 0, 0);
    ASSERT_TRUE(waitForReplies());
    const auto uploads = gateway.itemUploads();
    EXPECT_EQ(uploads.back(), (Upload{{3, 4, 5}, true}));
    EXPECT_TRUE(user()->_getUnsendProps().empty());
}

// Kills the process at the n-th write of the stored settings that reaches the stage.
struct NthWriteKill {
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
        if (at != stage() || target.size() < file.size() ||
            target.compare(target.size() - file.size(), file.size(), file) != 0)
            return;
        if (--left() == 0) raise(SIGKILL);
    }
};

TEST_F(UsageClientTest, AnUploadKilledAtAnyWriteLosesNoStoredRecordAndRepeatsNoAcceptedOne) {
    StatisticsGateway gateway;
    sampled();
    setClock(kDayStart + 10 * 3600);
    user()->setup(1);
    reportJustSent();
    engine::UserDefault::getInstance()->flush();
    for (write_kill::Stage stage : {write_kill::Stage::TemporaryHalfWritten, write_kill::Stage::BeforeRename,
                                    write_kill::Stage::Renamed}) {
        for (int n = 1; n <= 6; ++n) {
            SCOPED_TRACE(testing::Message() << "stage " << static_cast<int>(stage) << ", write " << n);
            engine::HttpClient::resetForTest();
            const size_t uploadsBefore = gateway.itemUploads().size();
            const pid_t child = fork();
            if (child == 0) {
                NthWriteKill::left() = n;
                NthWriteKill::stage() = stage;
                engine::FileUtils::setWriteStageHookForTest(&NthWriteKill::hook);
                GTUser::getInstance()->updatePropNum(1, 5, -1, 3, {{2, 1}}, 0, 0);
                waitForReplies();
                _exit(0);
            }
            int status = 0;
            waitpid(child, &status, 0);
            // Each record's number and its add, then the removal: five writes at least.
            if (n <= 5) EXPECT_TRUE(WIFSIGNALED(status)) << "the child reached the kill point";
            // The next launch: the stored settings from the file, then one more record.
            relaunch();
            engine::FileUtils::getInstance()->removeStaleTemporaryFiles();
            gateway.pointAddresses();
            user()->setup(1);
            reportJustSent();
            std::set<int> storedNumbers;
            for (const json11::Json& record : user()->_getUnsendProps())
                storedNumbers.insert(record["ai"].int_value());
            std::set<int> acceptedByChild;
            const auto childUploads = gateway.itemUploads();
            for (size_t i = uploadsBefore; i < childUploads.size(); ++i)
                if (childUploads[i].second)
                    acceptedByChild.insert(childUploads[i].first.begin(), childUploads[i].first.end());
            user()->updatePropNum(1, 5, -1, 3, {}, 0, 0);
            ASSERT_TRUE(waitForReplies());
            EXPECT_TRUE(user()->_getUnsendProps().empty()) << "every stored record went out and was accepted";
            const auto after = gateway.itemUploads();
            ASSERT_EQ(after.size(), childUploads.size() + 1);
            for (int ai : storedNumbers)
                EXPECT_TRUE(after.back().first.count(ai)) << "record " << ai << " kept";
            for (int ai : acceptedByChild)
                if (!storedNumbers.count(ai))
                    EXPECT_FALSE(after.back().first.count(ai)) << "record " << ai << " repeated";
        }
    }
}

}  // namespace
