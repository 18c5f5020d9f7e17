// The retention tracker's gateway requests against a scripted gateway: the
// server date fetched once and the retention report posted when it arrives,
// an accepted report closing the day and the once-only device texts, the
// daily report of the last day of play with its JSON percent-encoded in the
// query, and refused or failed replies changing nothing.
#include "QuorvidRetained.h"
#include "ServerSendController.h"
#include "UrlEncodeHelper.h"
#include "UsageTestSupport.h"
#include "engine/network/HttpClient.h"
#include "sdk/GatewayTestSupport.h"

namespace {

class RetentionReportsTest : public UsageTestFixture {
protected:
    void SetUp() override {
        UsageTestFixture::SetUp();
        gateway.pointAddresses();
    }
    void TearDown() override {
        engine::HttpClient::resetForTest();
        UsageTestFixture::TearDown();
    }
    static QuorvidRetained* tracker() { return QuorvidRetained::getInstance(); }
    static int today() { return static_cast<int>(clock() / kDay); }
    static void launch() {
        tracker()->init();
        tracker()->applicationOnResume();
    }
    static bool replies() {
        return stepFramesUntil([] { return engine::HttpClient::getInstance()->undeliveredCount() == 0; });
    }
    // The report's JSON out of a posted body.
    static json11::Json postedReport(const std::string& body) {
        const std::string head = "act=304&data=[";
        const std::string tail = "]&test=1";
        EXPECT_EQ(body.compare(0, head.size(), head), 0) << body;
        EXPECT_EQ(body.compare(body.size() - tail.size(), tail.size(), tail), 0) << body;
        std::string error;
        return json11::Json::parse(
            UrlEncodeHelper::url_decode(body.substr(head.size(), body.size() - head.size() - tail.size())),
            error);
    }
    // Only the retention gateway: other requests must not take its scripted replies.
    ScriptedGateway gateway{{Gateway::Retention}};
};

TEST_F(RetentionReportsTest, TheFirstLaunchFetchesTheDateAndItsReplySendsTheReport) {
    setClock(kDayStart + 9 * 3600);
    firstLaunchNow();
    java().setAnswer(QuorvidPlatform::kClassPath, "getDeviceName", platform::JavaValue(std::string("phone")));
    gateway.script({{200, "{\"data\": 1798000000}"}, {200, "{\"status\": 1}"}});
    launch();
    ASSERT_TRUE(replies());
    const auto received = gateway.received();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].target, "/remain/www/wwwroot/gateway.php?act=303&data=1&test=1");
    EXPECT_EQ(received[1].method, "POST");
    EXPECT_EQ(received[1].target, "/remain/www/wwwroot/gateway.php");
    const json11::Json report = postedReport(received[1].body);
    ASSERT_EQ(report["i"].array_items().size(), 76u);
    EXPECT_EQ(report["i"][1].number_value(), 1798000000.0);
    EXPECT_EQ(report["i"][14].string_value(), "phone");
    EXPECT_EQ(report["i"][75].int_value(), 1);
    EXPECT_EQ(QuorvidPlatform::getLongForKey("ReturnServerLoginDate2", 0), 1798000000);
    EXPECT_EQ(QuorvidPlatform::getLongForKey("ReturnIntervalSendDay2", 0), today());
    EXPECT_EQ(storedInt("c01_sdi"), 1);
    EXPECT_EQ(storedInt("c0_isgif"), 1);
    EXPECT_FALSE(tracker()->isTimeRequestInFlight());

    // A second pause the same day sends nothing more.
    tracker()->applicationOnPause();
    ASSERT_TRUE(replies());
    EXPECT_EQ(gateway.hits(), 2u);
}

TEST_F(RetentionReportsTest, TheNextDayReportsItsReturnBitAndTheDailyReportItsLastDay) {
    setClock(kDayStart + 9 * 3600);
    firstLaunchNow();
    gateway.script({{200, "{\"data\": 1798000000}"}, {200, "{\"status\": 1}"}});
    launch();
    // The day's report answered before the clock moves on: a late answer would mark the next day sent.
    ASSERT_TRUE(stepFramesUntil([&] {
        return QuorvidPlatform::getLongForKey("ReturnIntervalSendDay2", 0) == today() &&
               engine::HttpClient::getInstance()->undeliveredCount() == 0;
    }));
    setClock(clock() + 300);
    tracker()->applicationOnPause();
    const int day0 = today();
    const int seconds0 = tracker()->getUseSecForDay(day0);
    ASSERT_GE(seconds0, 300);

    relaunch();
    gateway.pointAddresses();
    setClock(kDayStart + kDay + 3600);
    gateway.script({{200, "{\"status\": 0}"}, {200, "{\"status\": 1}"}});
    launch();
    // The daily report follows the report's reply: wait for it as well as for the answers.
    ASSERT_TRUE(stepFramesUntil([&] {
        return gateway.hits() >= 4 && engine::HttpClient::getInstance()->undeliveredCount() == 0;
    }));
    auto received = gateway.received();
    ASSERT_EQ(received.size(), 4u);
    const json11::Json report = postedReport(received[2].body);
    EXPECT_EQ(report["i"][2].int_value(), 1) << "interval day 1 came back";
    EXPECT_EQ(report["i"][14].string_value(), "") << "the device texts went out already";
    const std::string head = "/remain/www/wwwroot/gateway.php?act=305&data=[";
    ASSERT_EQ(received[3].target.compare(0, head.size(), head), 0);
    const std::string query = received[3].target.substr(head.size());
    EXPECT_EQ(query.find_first_of("{\" }"), std::string::npos) << "no raw JSON in the query: " << query;
    std::string error;
    const json11::Json daily =
        json11::Json::parse(UrlEncodeHelper::url_decode(query.substr(0, query.size() - 8)), error);
    ASSERT_TRUE(error.empty()) << query;
    EXPECT_EQ(daily["i"][0].int_value(), today());
    EXPECT_EQ(daily["i"][1].number_value(), 1798000000.0);
    EXPECT_EQ(daily["i"][2].int_value(), seconds0);
    EXPECT_EQ(daily["i"][3].int_value(), 1);
    EXPECT_EQ(tracker()->getLastLoginDay(), today());
    EXPECT_EQ(QuorvidPlatform::getLongForKey("ReturnIntervalSendDay2", 0), day0)
        << "status 0 keeps the send day";

    // The gateway refused: the next hook sends again.
    gateway.script({{200, "{\"status\": 1}"}});
    ServerSendController::resetForTest();
    tracker()->applicationOnPause();
    ASSERT_TRUE(replies());
    EXPECT_EQ(gateway.hits(), 5u);
    EXPECT_EQ(QuorvidPlatform::getLongForKey("ReturnIntervalSendDay2", 0), today());
}

TEST_F(RetentionReportsTest, AFailedDateRequestStoresNothingAndSendsNoReport) {
    setClock(kDayStart + 9 * 3600);
    firstLaunchNow();
    gateway.script({{500, "down"}, {500, "down"}});
    launch();
    ASSERT_TRUE(replies());
    stepSeconds(4);
    ASSERT_TRUE(replies());
    EXPECT_EQ(gateway.hits(), 2u) << "one retry after 3 seconds, then no report";
    EXPECT_EQ(QuorvidPlatform::getLongForKey("ReturnServerLoginDate2", -1), 0);
    EXPECT_FALSE(tracker()->isTimeRequestInFlight());
    tracker()->sendEverydayRequest();
    ASSERT_TRUE(replies());
    EXPECT_EQ(gateway.hits(), 2u) << "no daily report before the server date";
}

}  // namespace
