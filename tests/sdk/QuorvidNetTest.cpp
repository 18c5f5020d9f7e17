// The main gateway client against a loopback gateway: each kind's address,
// method and body, the reply rules, the retry schedule and every callback
// answered exactly once, and downloads with progress.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "GatewayTestSupport.h"
#include "QuorvidNet.h"
#include "Tool/QuorvidTool.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace {

// Sends requests from the SDK's main client to a scripted loopback server and compares what
// arrived there with what the callbacks heard. Replies come in only while frames are stepped, so a
// test sends, waits with waitForReplies() and then checks. Time for retries passes through
// stepSeconds(), not through real waiting.
class QuorvidNetTest : public SdkTestFixture {
protected:
    void SetUp() override {
        SdkTestFixture::SetUp();
        // The gateway member is built before SetUp runs, and the base SetUp resets the SDK's
        // state, so the addresses have to be set once more.
        gateway.pointAddresses();
    }
    void TearDown() override {
        // The client goes first, while the scripted server is still running: the gateway member is
        // destroyed only after TearDown.
        engine::HttpClient::resetForTest();
        engine::Director::resetForTest();
        SdkTestFixture::TearDown();
    }
    static QuorvidNet* net() { return QuorvidNet::getInstance(); }
    ScriptedGateway gateway;
};

// Each kind is checked twice: as the request the client builds, and as the request the server
// received. A GET carries the text at the end of its URL, a POST carries it in the body and leaves
// the URL bare.
TEST_F(QuorvidNetTest, EveryKindGoesToItsGatewayPathWithItsMethod) {
    using M = GatewayClient::Method;
    const std::string host = gateway.server().host();
    const struct {
        int act;
        M method;
        const char* path;
    } kinds[] = {
        {NET_ACT_HOUSE_AD_LIST, M::GET, "/newPush/www/wwwroot/gateway.php?act=106&data="},
        {NET_ACT_HOUSE_AD_SHOW, M::GET, "/newPush/www/wwwroot/gateway.php?act=105&data="},
        {NET_ACT_HOUSE_AD_CLICK, M::GET, "/newPush/www/wwwroot/gateway.php?act=105&data="},
        {NET_ACT_HOUSE_AD_TRACK, M::GET, "/adtrack/www/wwwroot/push/tracking.php?"},
        {NET_ACT_USER_INFO, M::GET, "/other/www/wwwroot/gateway.php?act=501&data="},
        {NET_ACT_GAME_OUT_INFO, M::GET, "/other/www/wwwroot/gateway.php?act=502&data="},
        {NET_ACT_PLAY_LEVEL_INFO, M::GET, "/other/www/wwwroot/gateway.php?act=503&data="},
        {NET_ACT_AD_CONFIG, M::GET, "/adsaccount/www/gateway.php?act=105&data="},
        {NET_ACT_AD_POS_SHOW, M::GET, "/other/www/wwwroot/testAdPos.php?"},
        {NET_ACT_AD_POS_DAY, M::GET, "/other/www/wwwroot/testAdPosDay.php?"},
        {NET_ACT_LEVEL_STATS_GET, M::GET, "/gildrest/selfpush/gameframe/www/wwwroot/gateway.php?act=203&data=["},
        {NET_ACT_LEVEL_STATS, M::POST, "/gildrest/selfpush/gameframe/www/wwwroot/gateway.php"},
        {NET_ACT_REPLAY, M::POST, "/gildrest/selfpush/gameframe/www/wwwroot/gateway.php"},
        {NET_ACT_AD_VIP_USER, M::GET, "/other/www/wwwroot/gateway.php?act=301&data="},
        {NET_ACT_RETAIN_TIME, M::GET, "/remain/www/wwwroot/gateway.php?act=303&data=1&test=1"},
        {NET_ACT_RETAIN_DAILY, M::GET, "/remain/www/wwwroot/gateway.php?act=305&data=["},
        {NET_ACT_RETAIN_QUERY, M::GET, "/remain/www/wwwroot/gateway.php?act=304&data="},
        {NET_ACT_RETAIN_SEND, M::POST, "/remain/www/wwwroot/gateway.php"},
    };
    // Sized in advance, because each callback keeps a pointer to its Answers element; a vector
    // that grew would move the elements away from under it.
    std::vector<Answers> answers(std::size(kinds));
    std::vector<std::string> expectedTargets;
    for (size_t i = 0; i < std::size(kinds); ++i) {
        const auto& k = kinds[i];
        // The text is percent-encoded already and carries the row number, for instance
        // "act=9&data=%7B3%7D" for row 3. It must arrive unchanged, so the client may not encode
        // it again. The retain-time address is complete in itself and gets no text.
        const std::string text = k.act == NET_ACT_RETAIN_TIME ? "" : "act=9&data=%7B" + std::to_string(i) + "%7D";
        const GatewayClient::Request wire = net()->buildRequest(k.method, k.act, text);
        EXPECT_EQ(wire.url, host + k.path + (k.method == M::GET ? text : "")) << k.act;
        EXPECT_EQ(wire.body, k.method == M::POST ? text : "") << k.act;
        if (k.method == M::GET) {
            net()->sendHttp(k.act, text, answers[i].callback(), 0, 5);
        } else {
            net()->post(k.act, text, answers[i].callback(), 0, 5);
        }
        ASSERT_TRUE(waitForReplies());
        // back() on an empty vector is undefined, so the test stops here if nothing arrived.
        // Requests go out one at a time, which makes the last one received the one of this row.
        ASSERT_FALSE(gateway.received().empty());
        const ReceivedRequest got = gateway.received().back();
        EXPECT_EQ(got.method, k.method == M::GET ? "GET" : "POST");
        EXPECT_EQ(got.target, std::string(k.path) + (k.method == M::GET ? text : ""));
        EXPECT_EQ(got.body, k.method == M::POST ? text : "");
        EXPECT_EQ(answers[i].texts, std::vector<std::string>{"{\"status\":1}"}) << k.act;
    }
    EXPECT_EQ(net()->getUrl(NET_ACT_GT_USER_DATA), "") << "the statistics client's kinds are not mapped here";
    // The text has three bytes with a zero in the middle, and the body ends before that zero.
    EXPECT_EQ(net()->buildRequest(M::POST, NET_ACT_REPLAY, std::string("a\0b", 3)).body, "a");
}

TEST_F(QuorvidNetTest, AFailedReplyIsRetriedAfterItsDelayAndReportedOnce) {
    // Both attempts need a scripted failure: once the script runs out, the gateway answers with
    // status 1, and the retry would succeed.
    gateway.script({{200, "{\"status\":0}"}, {200, "{\"status\":0}"}});
    Answers answers;
    // The last two arguments are the number of retries and the delay in seconds before each.
    net()->sendHttp(NET_ACT_HOUSE_AD_LIST, "x", answers.callback(), 1, 5);
    ASSERT_TRUE(waitForReplies());
    EXPECT_EQ(gateway.hits(), 1u);
    EXPECT_TRUE(answers.texts.empty()) << "a failure that leads to a retry never reaches the caller";
    // 4.8 seconds stay below the delay of 5, and the further 0.3 bring the total to 5.1, just past
    // it. The count of undelivered requests shows when the retry leaves.
    stepSeconds(4.8f);
    EXPECT_EQ(engine::HttpClient::getInstance()->undeliveredCount(), 0u) << "not yet retried";
    stepSeconds(0.3f);
    EXPECT_EQ(engine::HttpClient::getInstance()->undeliveredCount(), 1u) << "retried 5 seconds later";
    ASSERT_TRUE(waitForReplies());
    EXPECT_EQ(gateway.hits(), 2u);
    EXPECT_EQ(answers.texts, std::vector<std::string>{"NETWORK_FAIL"});
    // Time enough for several more delays of 5 seconds, so a third attempt would show up in the
    // hits.
    stepSeconds(20.f);
    EXPECT_EQ(gateway.hits(), 2u) << "retries 1: two attempts in all";
    EXPECT_EQ(answers.texts.size(), 1u);
}

// An HTTP error fails for the ad configuration kind as well; what that kind skips is only the look
// into the body. For the kinds that do look, status must be the number 1: the text "1" and a body
// that isn't JSON both fail.
TEST_F(QuorvidNetTest, TheStatusTestAppliesToItsKindsOnly) {
    const struct {
        const char* what;
        int act;
        ScriptedReply reply;
        const char* outcome;
    } cases[] = {
        {"kind 7 takes any body", NET_ACT_AD_CONFIG, {200, "{\"status\":0}"}, "{\"status\":0}"},
        {"kind 7 takes a non-JSON body", NET_ACT_AD_CONFIG, {200, "plain"}, "plain"},
        {"kind 0 wants status 1", NET_ACT_HOUSE_AD_LIST, {200, "{\"status\":0}"}, "NETWORK_FAIL"},
        {"kind 1 with a text status", NET_ACT_HOUSE_AD_SHOW, {200, "{\"status\":\"1\"}"}, "NETWORK_FAIL"},
        {"kind 1 with a non-JSON reply", NET_ACT_HOUSE_AD_SHOW, {200, "<html>"}, "NETWORK_FAIL"},
        {"kind 23 with status 1", NET_ACT_RETAIN_QUERY, {200, "{\"status\":1,\"d\":2}"}, "{\"status\":1,\"d\":2}"},
        {"a server error on kind 7", NET_ACT_AD_CONFIG, {500, "oops"}, "NETWORK_FAIL"},
        {"a kind without an address", 25, {}, "NETWORK_FAIL"},
    };
    QuorvidTool::SetLogMode(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Replaces whatever is left of the earlier script, so a reply that was never fetched can't
        // slip into the next case.
        gateway.script({c.reply});
        Answers answers;
        // A new capture for each case: the text sent is always "q", so a line from an earlier case
        // would match as well.
        engine::LogCapture log;
        net()->sendHttp(c.act, "q", answers.callback(), 0, 5);
        ASSERT_TRUE(waitForReplies());
        EXPECT_EQ(answers.texts, std::vector<std::string>{c.outcome});
        // Either failure line ends with the caller's text.
        if (c.reply.status == 500) {
            EXPECT_TRUE(hasLineEndingWith(log, "sendHttp_url:网络发送失败(基本http通信不成功):q")) << "a basic failure";
        } else if (std::string(c.outcome) == "NETWORK_FAIL" && c.act != 25) {
            // The kind without an address is left out here, since it fails without a reply whose
            // format could be wrong.
            EXPECT_TRUE(hasLineEndingWith(log, "sendHttp_url:网络发送失败(自己协议通信数据格式错误):q"))
                << "a format failure";
        }
    }
    // Only the first attempt gets the 500. The retry finds the script empty, receives the default
    // reply with status 1 and ends the series.
    gateway.script({{500, "oops"}});
    engine::LogCapture log;
    net()->post(NET_ACT_LEVEL_STATS, "act=1", nullptr, 1, 5);
    ASSERT_TRUE(waitForReplies());
    EXPECT_TRUE(log.contains("sendHttp_post:网络发送失败(基本http通信不成功)重发:500")) << "the code is logged";
    stepSeconds(5.1f);
    ASSERT_TRUE(waitForReplies());
    // Eight cases, of which the one without an address never reaches the server, plus two attempts
    // of the post: 8 - 1 + 2 = 9.
    EXPECT_EQ(gateway.hits(), std::size(cases) - 1 + 2) << "without a callback the retry still runs";
}

// Finds a loopback port on which nobody listens. The port field is zero, so the system picks a
// free one, and getsockname then tells which it was, in network byte order.
int refusedPort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof(addr);
    bind(fd, reinterpret_cast<sockaddr*>(&addr), len);
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    close(fd);  // bound, never listened: connections are refused
    return ntohs(addr.sin_port);
}

TEST_F(QuorvidNetTest, ARefusedConnectionAndASlowServerEachEndInOneFailure) {
    // Only this gateway is moved to the refused port. The house ad request further down still
    // reaches the scripted server.
    GatewayAddresses::set(Gateway::Other, "http://127.0.0.1:" + std::to_string(refusedPort()));
    Answers refused;
    net()->sendHttp(NET_ACT_USER_INFO, "d", refused.callback(), 1, 5);
    ASSERT_TRUE(waitForReplies());
    // Passes the 5 seconds of the one retry. Both attempts are refused, yet the caller hears a
    // single failure.
    stepSeconds(5.1f);
    ASSERT_TRUE(waitForReplies());
    EXPECT_EQ(refused.texts, std::vector<std::string>{"NETWORK_FAIL"});

    // The reply is held back for 2500 ms against a read time-out of 1 second. No retry is allowed,
    // so the time-out is the final outcome.
    engine::HttpClient::getInstance()->setTimeoutForRead(1);
    gateway.script({{200, "{\"status\":1}", 2500}});
    Answers slow;
    net()->sendHttp(NET_ACT_HOUSE_AD_LIST, "d", slow.callback(), 0, 5);
    ASSERT_TRUE(waitForReplies());
    EXPECT_EQ(slow.texts, std::vector<std::string>{"NETWORK_FAIL"}) << "past the time-out";
}

// Adds a temporary folder for the downloaded files, removed before the base TearDown resets the
// rest.
class QuorvidNetDownloadTest : public QuorvidNetTest {
protected:
    void SetUp() override {
        QuorvidNetTest::SetUp();
        _folder = "/tmp/test_sdk_download_XXXXXX";
        ASSERT_NE(mkdtemp(_folder.data()), nullptr);
    }
    void TearDown() override {
        engine::FileUtils::getInstance()->removeDirectory(_folder + "/");
        QuorvidNetTest::TearDown();
    }
    // Progress and outcome come through the same callback, so only the last text tells whether the
    // download is over. "DOWNLOAD_SCUESS" is the spelling the client sends and has to be matched
    // as it stands.
    bool waitForOutcome(const Answers& answers) {
        return stepFramesUntil([&] {
            return !answers.texts.empty() &&
                   (answers.texts.back() == "DOWNLOAD_SCUESS" || answers.texts.back() == "DOWNLOAD_FAIL");
        });
    }
    std::string _folder;
};

TEST_F(QuorvidNetDownloadTest, AFileArrivesWithProgressAndEachCallbackHearsOneOutcome) {
    gateway.script({{200, std::string(300 * 1024, 'z'), 0, "application/octet-stream"}});
    const std::string address = gateway.server().url("/res/pack.zip");
    Answers first, second;
    net()->downloadFile(address, _folder + "/pack.zip", first.callback(), "");
    // Refused because of the address alone, although the target file is another one. The failure
    // arrives within the call, before any frame is stepped.
    net()->downloadFile(address, _folder + "/again.zip", second.callback(), "");
    EXPECT_EQ(second.texts, std::vector<std::string>{"DOWNLOAD_FAIL"}) << "a running address is refused";
    ASSERT_TRUE(waitForOutcome(first));
    EXPECT_EQ(first.texts.back(), "DOWNLOAD_SCUESS");
    // The next check reads the last text but one, which needs at least two.
    ASSERT_GE(first.texts.size(), 2u);
    EXPECT_EQ(first.texts[first.texts.size() - 2], "DOWNLOAD_PROGRESS100.00");
    // Leaves out the last text, the outcome. rfind with position 0 compares at the start only, so
    // it answers 0 exactly when the text begins with the prefix.
    for (size_t i = 0; i + 1 < first.texts.size(); ++i) EXPECT_EQ(first.texts[i].rfind("DOWNLOAD_PROGRESS", 0), 0u);
    EXPECT_EQ(engine::FileUtils::getInstance()->getFileSize(_folder + "/pack.zip"), 300 * 1024);

    gateway.script({{404, "no"}});
    Answers missing;
    net()->downloadFile(address, _folder + "/pack2.zip", missing.callback(), "");
    ASSERT_TRUE(waitForOutcome(missing));
    EXPECT_EQ(missing.texts.back(), "DOWNLOAD_FAIL");
    EXPECT_FALSE(net()->isDownloading(address)) << "the address can be downloaded again";
    // Gives a late second outcome the chance to arrive before the count is taken.
    stepSeconds(1.f);
    EXPECT_EQ(std::count(first.texts.begin(), first.texts.end(), "DOWNLOAD_SCUESS"), 1);
}

}  // namespace
