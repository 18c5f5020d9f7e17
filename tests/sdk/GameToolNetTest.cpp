// The statistics client against a loopback gateway: its kinds' addresses,
// gzip replies inflated whole (up to the cap), plain bodies refused as a
// format failure, the status test of kinds 13 and 18, and its helpers.
#include <zlib.h>

#include "GameToolNet.h"
#include "GatewayTestSupport.h"
#include "Tool/QuorvidTool.h"
#include "engine/base/Log.h"
#include "engine/base/PackedBytes.h"

namespace {

// Sends requests through the real HTTP client to a scripted gateway on the loopback address and
// checks both what the gateway received and what the caller's callback was given. A test scripts
// its replies first, then sends, then waits for the replies, and only then reads the answers.
// Whether a reply is inflated, and whether its status is tested, depends on the request's kind.
// The last test needs no gateway and covers the scramble, random string and gzip helpers.
class GameToolNetTest : public SdkTestFixture {
protected:
    void SetUp() override {
        SdkTestFixture::SetUp();
        // Follows the base set-up, so the client's addresses lead to this test's own gateway
        // before anything is sent.
        gateway.pointAddresses();
    }
    void TearDown() override {
        // TearDown runs before the fixture's members are destroyed, so the HTTP client is reset
        // while the gateway it talks to still exists. The base tear-down comes last, mirroring
        // SetUp.
        engine::HttpClient::resetForTest();
        engine::Director::resetForTest();
        SdkTestFixture::TearDown();
    }
    static GameToolNet* net() { return GameToolNet::getInstance(); }
    // The text goes out gzip-compressed with status 200 and a binary content type, and without a
    // content encoding label unless a test adds one.
    static ScriptedReply gzipReply(const std::string& text) {
        return {200, engine::deflateGzip(text), 0, "application/octet-stream"};
    }
    ScriptedGateway gateway;
};

// The number act=114 occurs under both /adtrack and /statistics, so the path is part of what tells
// the kinds apart, and the whole request target is compared.
TEST_F(GameToolNetTest, EveryKindGoesToItsGatewayPath) {
    const struct {
        int act;
        const char* path;
    } kinds[] = {
        {NET_ACT_GT_STATS, "/statistics/www/wwwroot/gateway.php?act=109&data="},
        {NET_ACT_S2S_CALL, "/adtrack/www/wwwroot/gateway.php?act=114"},
        {NET_ACT_S2S_IGNORE, "/adtrack/www/wwwroot/gateway.php?act=112"},
        {NET_ACT_ADSOURCE_LOGS, "/remain/www/wwwroot/gateway.php?act=307"},
        {NET_ACT_GT_USER_DATA, "/statistics/www/wwwroot/gateway.php?act=113&data="},
        {NET_ACT_GT_PROPS, "/statistics/www/wwwroot/gateway.php?act=111&data="},
        {NET_ACT_GT_PURCHASE, "/statistics/www/wwwroot/gateway.php?act=114&data="},
        {NET_ACT_NETWORK_CHECK, "/statistics/www/wwwroot/gateway.php?act=115&data="},
    };
    for (const auto& k : kinds) {
        // Inflated kinds would refuse a plain body, so they get a compressed one; the others get
        // the default reply, whose text is the same {"status":1}.
        gateway.script({GameToolNet::isInflatedKind(k.act) ? gzipReply("{\"status\":1}") : ScriptedReply{}});
        Answers answers;
        // The addresses of the kinds in this range end at the act number, so the caller's text has
        // to bring its own "&data=". The others already end in it and take "abc" alone. The test
        // relies on the range holding just the three such kinds in the table.
        const std::string text = k.act >= NET_ACT_S2S_CALL && k.act <= NET_ACT_ADSOURCE_LOGS ? "&data=abc" : "abc";
        net()->sendHttp(k.act, text, answers.callback(), 0, 5);
        ASSERT_TRUE(waitForReplies());
        ASSERT_FALSE(gateway.received().empty());
        EXPECT_EQ(gateway.received().back().target, k.path + text);
        EXPECT_EQ(answers.texts, std::vector<std::string>{"{\"status\":1}"}) << k.act;
    }
    // A kind without a gateway address gives an empty string.
    EXPECT_EQ(net()->getUrl(NET_ACT_AD_CONFIG), "");
}

TEST_F(GameToolNetTest, RepliesAreInflatedWholeOrRefusedAsAFormatFailure) {
    const std::string big(200000, 'a');  // inflates to far more than twice its gzip size
    // One byte past the cap, though its compressed form is tiny: the limit applies to the inflated
    // size.
    const std::string tooBig(GameToolNet::kMaxReplyBytes + 1, 'b');
    // Only user data shows the status test here: status 0 turns a well-formed reply into a
    // failure. The damaged body keeps 12 bytes, which is the 10-byte gzip header and two bytes of
    // data, so the stream never reaches its end. The server-to-server kind passes its text through
    // untouched.
    const struct {
        const char* what;
        int act;
        ScriptedReply reply;
        std::string outcome;
    } cases[] = {
        {"user data with status 1", NET_ACT_GT_USER_DATA, gzipReply("{\"status\":1}"), "{\"status\":1}"},
        {"user data with status 0", NET_ACT_GT_USER_DATA, gzipReply("{\"status\":0}"), "NETWORK_FAIL"},
        {"user data as plain text", NET_ACT_GT_USER_DATA, {200, "{\"status\":1}"}, "NETWORK_FAIL"},
        {"items, a long reply in full", NET_ACT_GT_PROPS, gzipReply(big), big},
        {"items as plain text", NET_ACT_GT_PROPS, {200, "{\"status\":1}"}, "NETWORK_FAIL"},
        {"purchases as plain text", NET_ACT_GT_PURCHASE, {200, "ok"}, "NETWORK_FAIL"},
        {"network check as plain text", NET_ACT_NETWORK_CHECK, {200, "ok"}, "NETWORK_FAIL"},
        {"items past the cap", NET_ACT_GT_PROPS, gzipReply(tooBig), "NETWORK_FAIL"},
        {"a damaged gzip body", NET_ACT_GT_PROPS,
         {200, engine::deflateGzip("hello").substr(0, 12), 0, "application/octet-stream"}, "NETWORK_FAIL"},
        {"server-to-server, not inflated nor tested", NET_ACT_S2S_CALL, {200, "raw reply"}, "raw reply"},
        {"items, a server error", NET_ACT_GT_PROPS, {500, "oops"}, "NETWORK_FAIL"},
    };
    // The failure lines checked below need log mode; it is switched back off after the loop
    // because the setting outlives this test.
    QuorvidTool::SetLogMode(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        gateway.script({c.reply});
        Answers answers;
        engine::LogCapture log;
        // The 0 allows no retry, so a refused reply is answered at once and each case gets exactly
        // one answer.
        net()->sendHttp(c.act, "d", answers.callback(), 0, 5);
        ASSERT_TRUE(waitForReplies());
        ASSERT_EQ(answers.texts.size(), 1u);
        // Sizes are compared first and the texts only as true or false, which keeps a
        // 200000-character reply out of a failure message.
        EXPECT_EQ(answers.texts[0].size(), c.outcome.size());
        EXPECT_TRUE(answers.texts[0] == c.outcome);
        if (c.outcome != "NETWORK_FAIL") continue;
        // A refused reply's last line names the whole address, a failed exchange's the caller's text.
        const std::string named = c.reply.status == 200 ? net()->getUrl(c.act) + "d" : "d";
        EXPECT_TRUE(hasLineEndingWith(log, "sendHttp_url:网络发送失败:" + named));
    }
    QuorvidTool::SetLogMode(false);
}

// The statistics kinds' compressed replies read the same whether or not the
// server labels them Content-Encoding gzip: the transfer leaves them as sent.
TEST_F(GameToolNetTest, ACompressedReplyReadsWithOrWithoutItsGzipLabel) {
    // The cast gives both list elements the type const char*; a bare nullptr beside a string
    // literal would leave the loop's list without a common type.
    for (const char* label : {static_cast<const char*>(nullptr), "gzip"}) {
        SCOPED_TRACE(label ? label : "no label");
        ScriptedReply reply = gzipReply("{\"status\":1,\"n\":7}");
        reply.encoding = label;
        gateway.script({reply});
        Answers answers;
        net()->sendHttp(NET_ACT_GT_USER_DATA, "d", answers.callback(), 0, 5);
        ASSERT_TRUE(waitForReplies());
        EXPECT_EQ(answers.texts, std::vector<std::string>{"{\"status\":1,\"n\":7}"});
    }
}

// Each gateway takes replies up to its own figure: one past it fails in the
// transfer (retried like any failed exchange), one at it is read.
TEST_F(GameToolNetTest, AReplyPastItsGatewaysLimitIsABasicFailure) {
    // The server-to-server kind suits this test because its replies are not inflated: the bytes
    // sent are the bytes counted, 262144 at the limit and 262145 past it.
    const size_t limit = gatewayReplyLimit(Gateway::AdTracking);
    EXPECT_EQ(limit, 256u * 1024u);
    const struct {
        const char* what;
        size_t bytes;
        bool read;
    } cases[] = {{"at the limit", limit, true}, {"a byte past it", limit + 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        gateway.script({{200, std::string(c.bytes, 'r'), 0, "text/plain"}});
        Answers answers;
        engine::LogCapture log;
        net()->sendHttp(NET_ACT_S2S_CALL, "&data=abc", answers.callback(), 0, 5);
        ASSERT_TRUE(waitForReplies());
        ASSERT_EQ(answers.texts.size(), 1u);
        // A reply that was read keeps its full length, while a refused one is answered with the 12
        // characters of NETWORK_FAIL.
        EXPECT_EQ(answers.texts[0].size(), c.read ? c.bytes : std::string("NETWORK_FAIL").size());
        EXPECT_EQ(log.contains("response larger than " + std::to_string(limit) + " bytes"), !c.read);
    }
}

// Three retries allow four attempts in all. The first three replies are plain text and refused,
// and the callback hears nothing until the fourth is read.
TEST_F(GameToolNetTest, AFormatFailureIsRetriedOnItsKeyAndAnsweredOnce) {
    gateway.script({{200, "plain"}, {200, "plain"}, {200, "plain"}, gzipReply("[1]")});
    Answers answers;
    net()->sendHttp(NET_ACT_GT_PROPS, "d", answers.callback(), 3, 5);
    for (int attempt = 1; attempt <= 4; ++attempt) {
        ASSERT_TRUE(waitForReplies());
        EXPECT_EQ(gateway.hits(), static_cast<size_t>(attempt));
        if (attempt < 4) {
            EXPECT_TRUE(answers.texts.empty());
            // Just over the 5 second delay given to sendHttp, so the next attempt is due. The last
            // round takes no step, as nothing is left to retry.
            stepSeconds(5.01f);
        }
    }
    EXPECT_EQ(answers.texts, std::vector<std::string>{"[1]"});
}

TEST_F(GameToolNetTest, TheScrambleReadsAcrossBothClientsAndTheHelpersKeepTheirForms) {
    // An empty text, one with quotes and a space, and a long one: each client must read what the
    // other wrote, so a change to the scramble has to be made in both.
    for (const std::string& text : {std::string(""), std::string("{\"uid\":\"a b\"}"), std::string(3000, 'k')}) {
        EXPECT_EQ(net()->decrypt(QuorvidTool::getInstance()->encrypt(text)), text);
        EXPECT_EQ(QuorvidTool::getInstance()->decrypt(net()->encrypt(text)), text);
    }
    // Fixes rand's sequence so the letters are the same on every run. 160 characters are gathered,
    // since a single string of 8 could easily lack a capital.
    srand(3);
    std::string letters;
    for (int i = 0; i < 20; ++i) letters += net()->randomString(8);
    EXPECT_EQ(letters.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"),
              std::string::npos);
    EXPECT_NE(letters.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), std::string::npos);
    EXPECT_EQ(net()->randomString(0), "");
    const std::string empty = net()->gzip("");
    EXPECT_EQ(net()->UnGzip(empty), "");
    // The smallest gzip stream is 10 bytes of header, 2 of empty block and 8 of trailer.
    EXPECT_GE(empty.size(), 20u) << "a whole stream: header, empty block, trailer";
    EXPECT_EQ(net()->UnGzip(net()->gzip("abc")), "abc");
    // Bad input gives the same "" as a valid empty stream, so the result alone does not tell a
    // caller which it was.
    EXPECT_EQ(net()->UnGzip("not gzip"), "");

    const std::string packed = net()->gzip(std::string(100, 'x'));
    char out[64];
    // Goes in as the buffer's capacity and comes back as the bytes written: 100 characters do not
    // fit in 64, so the buffer is filled and the end of the stream is not reported.
    size_t outLength = sizeof out;
    EXPECT_NE(gzDecompress(packed.data(), packed.size(), out, outLength), Z_STREAM_END) << "the buffer is short";
    EXPECT_EQ(outLength, sizeof out);
}

}  // namespace
