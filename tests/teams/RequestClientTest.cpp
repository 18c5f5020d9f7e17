// The request client against a loopback server: attempts on transfer
// failures, the reply envelope's levels, one completion then one end event,
// the wire form of the keys, and the game's own client without an address.
#include <gtest/gtest.h>

#include "components/Guild/WebUtils.h"
#include "engine/base/Log.h"
#include "engine/base/UserDefault.h"
#include "engine/network/HttpClient.h"
#include "support/SocialServerFixture.h"

namespace {

// Checks how a request ends: how often it is sent, what its completion receives and when the end
// event follows. run() sends one request with three attempts, waits through settle() and returns
// what the completion saw, while the fixture's ends list records the events and seen() what
// reached the server. Replies are scripted before run(). Tests that pass no completion rely on the
// events alone.
class RequestClientTest : public SocialServerFixture {
protected:
    RequestClientTest() : SocialServerFixture("teams") {}

    // The code starts at -1 and calls at 0, so a completion that never ran cannot be mistaken for
    // a success with code 0.
    struct Outcome {
        int calls = 0;
        WebReqErrLevel level = WebReqErrLevel_Ok;
        int32_t code = -1;
        bool hadData = false;
        json11::Json data;
        // Number of end events already recorded when the completion ran; 0 means the completion
        // came first.
        size_t endsAtCall = 0;
    };
    // Sends protocol 704 with 3 attempts and waits for its end.
    Outcome run(const WebReqParams& params = {}) {
        Outcome out;
        WebUtils::getInstance()->requestData(
            RequestProtocol_GuildGetInfo, params,
            [this, &out](WebReqErrLevel level, int32_t code, const json11::Json* data) {
                ++out.calls;
                out.level = level;
                out.code = code;
                out.hadData = data != nullptr;
                // The payload is copied during the call, so the checks do not depend on the
                // pointer afterwards.
                if (data) out.data = *data;
                out.endsAtCall = ends.size();
            },
            3);
        EXPECT_EQ(out.calls, 0) << "never answered during the call";
        EXPECT_TRUE(settle());
        return out;
    }
};

TEST_F(RequestClientTest, RepliesGiveTheirLevelCodeAndPayload) {
    // One reply script with the outcome it should give. No payload and a JSON null payload are
    // different results: nullptr expects no data at all, while "null" expects data holding null,
    // as a success without a data field gives.
    struct Case {
        const char* what;
        std::vector<SocialReply> replies;
        WebReqErrLevel level;
        int32_t code;
        const char* data;  // compact JSON of the payload, or nullptr for none
        size_t attempts;
    };
    // HTTP errors such as 500, 404 and 503 are tried again until the attempts run out, and a
    // single scripted 503 answers all three. Once a 200 arrives there is no resend, however bad
    // its body is. Numbers are fitted rather than refused: error code 1e300 becomes 2147483647,
    // the largest 32-bit value, and status 1.7 counts as 1.
    const Case cases[] = {
        {"two failures then success",
         {{500, ""}, {404, ""}, {200, R"({"status":1,"data":{"a":"1"}})"}},
         WebReqErrLevel_Ok,
         0,
         R"({"a":"1"})",
         3},
        {"three 503s", {{503, ""}}, WebReqErrLevel_HttpError, 503, nullptr, 3},
        {"plain text is not resent", {{200, "hello"}}, WebReqErrLevel_BadJson, 0, nullptr, 1},
        {"status as a string", {{200, R"({"status":"1"})"}}, WebReqErrLevel_NoStatus, 0, nullptr, 1},
        {"an array body", {{200, R"([1,2])"}}, WebReqErrLevel_NoStatus, 0, nullptr, 1},
        {"server error with its code",
         {{200, R"({"status":0,"errorCode":17})"}},
         WebReqErrLevel_ServerError,
         17,
         nullptr,
         1},
        {"server error without a code",
         {{200, R"({"status":2})"}},
         WebReqErrLevel_ServerError,
         0,
         nullptr,
         1},
        {"a code too big for 32 bits",
         {{200, R"({"status":0,"errorCode":1e300})"}},
         WebReqErrLevel_ServerError,
         2147483647,
         nullptr,
         1},
        {"success without data", {{200, R"({"status":1})"}}, WebReqErrLevel_Ok, 0, "null", 1},
        {"fractional status counts by its integer part",
         {{200, R"({"status":1.7,"data":3})"}},
         WebReqErrLevel_Ok,
         0,
         "3",
         1},
        {"a body past the limit",
         {{200, R"({"status":1,"data":")" + std::string(1100000, 'x') + "\"}"}},
         WebReqErrLevel_BadJson,
         0,
         nullptr,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The server's list keeps growing across cases, so attempts are counted as a difference;
        // the ends list is cleared instead.
        const size_t before = seen().size();
        ends.clear();
        script(c.replies);
        const Outcome out = run();
        EXPECT_EQ(out.calls, 1);
        EXPECT_EQ(out.level, c.level);
        EXPECT_EQ(out.code, c.code);
        EXPECT_EQ(out.hadData, c.data != nullptr);
        if (c.data) {
            EXPECT_EQ(out.data.dumpCompact(), c.data);
        }
        EXPECT_EQ(seen().size() - before, c.attempts);
        EXPECT_EQ(out.endsAtCall, 0u) << "the completion runs before the event";
        ASSERT_EQ(ends.size(), 1u);
        EXPECT_EQ(ends[0].protocol, RequestProtocol_GuildGetInfo);
        EXPECT_EQ(ends[0].level, c.level);
        EXPECT_EQ(ends[0].code, c.code);
    }
}

TEST_F(RequestClientTest, NoResponseEndsWithLevelTwoAfterItsAttempts) {
    WebUtils::getInstance()->setServerAddress("http://127.0.0.1:1");  // nothing listens there
    const Outcome out = run();
    EXPECT_EQ(out.calls, 1);
    EXPECT_EQ(out.level, WebReqErrLevel_NoResponse);
    // Without a response there is no HTTP status to report, so the code is 0, unlike the 503 case,
    // which passes its status on.
    EXPECT_EQ(out.code, 0);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].level, WebReqErrLevel_NoResponse);
}

TEST_F(RequestClientTest, SlowAnswerArrivesOnce) {
    // The last number delays the reply. Waiting must not trigger a repeat, so one request and one
    // end are expected.
    script({{200, R"({"status":1,"data":[]})", 300}});
    const Outcome out = run();
    EXPECT_EQ(out.calls, 1);
    EXPECT_EQ(out.level, WebReqErrLevel_Ok);
    EXPECT_EQ(seen().size(), 1u);
    EXPECT_EQ(ends.size(), 1u);
}

TEST_F(RequestClientTest, KeysAndValuesArePercentEncodedOnTheWire) {
    scriptData("0");
    // The protocol comes first on the wire and the parameters follow in key order, so n precedes
    // name although it was given second. True is sent as 1, a space as %20, and é as its two UTF-8
    // bytes, %C3%A9. Reading the name back on the server gives the original text.
    run({{"name", "a b&c=d;'%\"é"}, {"n", 30}, {"pass", true}, {"x", 1.5}});
    ASSERT_EQ(seen().size(), 1u);
    const SocialRequest r = seen()[0];
    EXPECT_EQ(r.path, "/social");
    EXPECT_EQ(r.target, "/social?proto=704&n=30&name=a%20b%26c%3Dd%3B%27%25%22%C3%A9&pass=1&x=1.5");
    EXPECT_EQ(r.get("name"), "a b&c=d;'%\"é");
}

TEST_F(RequestClientTest, AnEmptyCompletionStillAnnouncesTheEnd) {
    scriptData("1");
    // A null completion is allowed; the event is then the one sign that the request ended.
    WebUtils::getInstance()->requestData(RequestProtocol_GuildExit, {}, nullptr, 3);
    ASSERT_TRUE(settle());
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].protocol, RequestProtocol_GuildExit);
}

TEST_F(RequestClientTest, LastRequestTimeIsTheStartOfEachKind) {
    WebUtils* web = WebUtils::getInstance();
    EXPECT_EQ(web->getProtoLastReqTime(RequestProtocol_GuildFind), 0);
    // The failing reply is delayed, so the clock can move on by 40 while the request is still out.
    // The repeats then run at the later time and must leave the recorded start alone.
    script({{500, "", 200}});
    web->requestData(RequestProtocol_GuildFind, {}, nullptr, 3);
    EXPECT_EQ(web->getProtoLastReqTime(RequestProtocol_GuildFind), kStartTime);
    engine::Clock::getInstance().setUnixTimeForTest(kStartTime + 40);
    ASSERT_TRUE(settle());
    EXPECT_EQ(web->getProtoLastReqTime(RequestProtocol_GuildFind), kStartTime) << "repeats do not touch it";
    // Times are kept per protocol, and one that was never requested reads 0.
    EXPECT_EQ(web->getProtoLastReqTime(RequestProtocol_GuildExit), 0);
}

TEST_F(RequestClientTest, DebugNamesAndErrorTexts) {
    WebUtils* web = WebUtils::getInstance();
    EXPECT_EQ(web->protocol2debugName(713), "退出公会");
    // An unknown number falls back to a text made from the number, the same on repeated calls.
    EXPECT_EQ(web->protocol2debugName(999), "udf: 999");
    EXPECT_EQ(web->protocol2debugName(999), "udf: 999");
    EXPECT_EQ(WebUtils::popupError(1, 503), "http错误, code:503");
    // Levels 4 and 0 have no text to show, so the result is empty.
    EXPECT_EQ(WebUtils::popupError(4, 0), "");
    EXPECT_EQ(WebUtils::popupError(0, 0), "");
}

TEST_F(RequestClientTest, ServerAddressGetsHttpsByDefault) {
    WebUtils* web = WebUtils::getInstance();
    web->setServerAddress("social.example");
    // A bare host gets the https scheme and the /social path, and the slash inside the value is
    // encoded so that it cannot be read as part of the path.
    EXPECT_EQ(web->createUrl(704, {{"device_id", "a/b"}}),
              "https://social.example/social?proto=704&device_id=a%2Fb");
}

// The game's own client: no address, no device id; every request fails once
// after its attempts and is announced once.
TEST_F(RequestClientTest, TheGamesClientFailsEachRequestOnceWithItsEvent) {
    // The key is stored before the reset, so the instance fetched afterwards can pick it up. It
    // fills getDebugIp() but does not act as a server address: createUrl() still returns an empty
    // text.
    engine::UserDefault::getInstance()->setStringForKey(WebUtils::kDebugIpKey, "10.0.0.2");
    WebUtils::resetForTest();
    WebUtils* web = WebUtils::getInstance();
    EXPECT_EQ(web->getDebugIp(), "10.0.0.2");
    EXPECT_EQ(web->getDeviceId(), "");
    EXPECT_EQ(web->createUrl(704, {{"device_id", "x"}}), "");
    // Capturing starts before the first request, so the log covers both runs.
    engine::LogCapture log;
    const Outcome out = run();
    EXPECT_EQ(out.calls, 1);
    EXPECT_EQ(out.level, WebReqErrLevel_NoResponse);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].protocol, RequestProtocol_GuildGetInfo);
    EXPECT_TRUE(seen().empty());
    // A second request fails the same way; the missing address is said once, not per attempt.
    const Outcome again = run();
    EXPECT_EQ(again.calls, 1);
    EXPECT_EQ(again.level, WebReqErrLevel_NoResponse);
    EXPECT_EQ(ends.size(), 2u);
    // Each matching line adds 1. Two requests with three attempts each could report the missing
    // address six times, but one line is expected.
    size_t noAddress = 0;
    for (const std::string& line : log.lines()) noAddress += line.find("have no address") != std::string::npos;
    EXPECT_EQ(noAddress, 1u);
    EXPECT_TRUE(log.contains("GET requests of social have no address"));
}

}  // namespace
