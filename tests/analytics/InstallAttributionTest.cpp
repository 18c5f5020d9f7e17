// Install attribution against loopback gateways and a scripted Java side:
// the order the sources are asked in, the answers taken in and the record
// chosen, the server-to-server request and its reply layouts, the ignore
// request, the logs report, and hostile gateway replies.
#include <gtest/gtest.h>

#include "ConversionTestSupport.h"
#include "QuorvidFile.h"
#include "engine/base/Ref.h"
#include "engine/network/UrlEscape.h"
#include "platform/NativeCallbacks.h"
#include "sdk/adsource/AdSourceData.h"
#include "sdk/adsource/AdSourceNetStates.h"
#include "sdk/adsource/AdSourcePlatformUtils.h"
#include "sdk/adsource/AdSourceUtils.h"
#include "sdk/adsource/AttributionListeners.h"
#include "sdk/adsource/ReferrerParser.h"
#include "sdk/analytics/AdMobNetWork.h"
#include "sdk/analytics/UnityEventManager.h"

using namespace adsource;

namespace {

// The two gateway paths are scripted and counted apart: the first takes the attribution request
// (act=114) and the ignore request (act=112), the second the logs report (act=307).
constexpr const char* kS2SPath = "/adtrack/www/wwwroot/gateway.php";
constexpr const char* kLogsPath = "/remain/www/wwwroot/gateway.php";
// Used both to register the Java methods and to pick their calls out of the record, so the two
// cannot drift apart.
constexpr const char* kAttribution = AdSourcePlatformUtils::kClassPath;

// Fixture that gives every input of the requests a fixed value, since the tests compare whole
// request addresses. Settings come from an app.txt that a test writes itself when it needs one.
class InstallAttributionTest : public ConversionFixture {
protected:
    void SetUp() override {
        ConversionFixture::SetUp();
        // Makes the app.txt written by appFile() into the test folder findable for the code that
        // reads its settings.
        engine::FileUtils::getInstance()->addSearchPath(_folder + "/", true);
        for (const char* m : {"callGoogleReferrerApi", "callFacebookApi_kelvo",
                              "requestGoogleReferrerBroadcast", "sendUserRetain", "requestServerDate"})
            javaSide().addMethod(kAttribution, m);
        answer("getPackageName", platform::JavaValue(std::string("com.example.bubbles")));
        answer("getAppVersion", platform::JavaValue(100));
        QuorvidFile::getInstance()->saveFirstVersionCode();
        // The stored "ia-1" and the advertising id "real-1" differ on purpose: the gateway
        // requests carry the first as ia, the logs report carries the second, and a mix-up would
        // show in the compared address.
        engine::UserDefault::getInstance()->setStringForKey("adsource_idfa", "ia-1");
        setIdfa("real-1");
    }
    // The autorelease pool is emptied while the fixture is still up, then the base is torn down.
    // The file utilities are reset last, so the search path added in SetUp() does not reach the
    // next test.
    void TearDown() override {
        engine::AutoreleasePool::getInstance()->clear();
        ConversionFixture::TearDown();
        engine::FileUtils::resetForTest();
    }
    // Replaces the whole file, so a test has to write all its settings in one text, before the
    // first request that depends on them.
    void appFile(const std::string& text) const {
        engine::FileUtils::getInstance()->writeStringToFile(text, _folder + "/app.txt");
    }
    // The Java attribution calls in order.
    static std::vector<std::string> javaCalls() {
        std::vector<std::string> out;
        // Calls to other classes, such as the version lookup, are skipped; they would upset the
        // exact order that the tests compare.
        for (const auto& call : javaSide().calls())
            if (call.classPath == kAttribution) out.push_back(call.method);
        return out;
    }
    static AdSourceUtils* front() { return AdSourceUtils::getInstance(); }
    // Builds the expected data parameter: the object is wrapped in an array and then escaped as a
    // whole, so an ampersand inside a value cannot split the query. The keys must be given in the
    // order they are sent, here alphabetical.
    static std::string data(const std::string& compactJson) {
        return "data=" + engine::urlEscape("[" + compactJson + "]");
    }
    static std::string stored(const char* key) {
        return engine::UserDefault::getInstance()->getStringForKey(key);
    }
    static int sourceEvents() {
        // The comparison adds 1 for an event of type 7 and 0 for any other.
        int n = 0;
        for (const Sent& s : sent()) n += s.type == 7;
        return n;
    }
};

TEST_F(InstallAttributionTest, TheSourcesAreAskedInOrderAndOnlyTheBroadcastAgainWhileTheOthersAreOpen) {
    appFile("[gs2s]\nisRequestGoogleS2S=true\ngoogleS2SToken=dummy-token\ngoogleS2SLinkId=dummy-link\n");
    server.script("/api/ip", {{200, R"({"client_ip":"1.1.1.1","unixtime":50})", 150}});
    server.script("/pagead/conversion/app/1.0", {{200, R"({"ad_events":[],"attributed":false})"}});
    server.script(kS2SPath, {{200, R"({"status":1,"data":[]})"}});
    front()->requestAllSource();
    // Checked before settle(), so the three Java calls must happen inside requestAllSource()
    // itself and not wait for a network reply.
    EXPECT_EQ(javaCalls(), (std::vector<std::string>{"callFacebookApi_kelvo", "callGoogleReferrerApi",
                                                     "requestGoogleReferrerBroadcast"}));
    ASSERT_TRUE(settle());
    const auto s2s = server.seenAt(kS2SPath);
    ASSERT_EQ(s2s.size(), 1u);
    // The id is generated, so the expected address is built from the stored one; only its length
    // of 50 is fixed.
    const std::string ud = QuorvidFile::getInstance()->getRandomUUID();
    EXPECT_EQ(s2s[0].target, std::string(kS2SPath) + "?act=114&" +
                                 data(R"({"ia":"ia-1","pn":"com.example.bubbles","ud":")" + ud + "\"}") +
                                 "&test=1");
    EXPECT_EQ(ud.size(), 50u);
    // The first open went out and was answered: not attributed finishes its source.
    EXPECT_EQ(server.seenAt("/pagead/conversion/app/1.0").size(), 1u);
    EXPECT_TRUE(AdSourceData::getInstance()->isSourceRequestFinished(ADSOURCE_FROM_GOOGLE_S2S));
    // An empty data array leaves the request in flight for the run.
    EXPECT_EQ(AdSourceNetStates::getInstance()->getState(ADSOURCE_NET_S2S), ADSOURCE_NET_SENDING);

    // On the second ask only the broadcast goes out again. Facebook and the referrer API were
    // asked once and have not answered, the server-to-server request still counts as sending, and
    // the first open is finished, so both request counts stay at 1.
    javaSide().clearCalls();
    front()->requestAllSource();
    ASSERT_TRUE(settle());
    EXPECT_EQ(javaCalls(), std::vector<std::string>{"requestGoogleReferrerBroadcast"});
    EXPECT_EQ(server.seenAt(kS2SPath).size(), 1u);
    EXPECT_EQ(server.seenAt("/pagead/conversion/app/1.0").size(), 1u);
}

TEST_F(InstallAttributionTest, AnswersAreTakenInAndTheBestRecordByPriorityStaysCurrent) {
    std::vector<std::string> countries, takenIn;
    int retention = 0;
    // The callbacks refer to locals of this test, so they may run only while its body is active.
    AttributionListeners::get().onCountryChanged = [&](const std::string& c) { countries.push_back(c); };
    AttributionListeners::get().onSourceTakenIn = [&](const std::string& api, const AdSource&) {
        takenIn.push_back(api);
    };
    AttributionListeners::get().onRetentionReportDue = [&] { ++retention; };
    const std::string deepLink = deepLinkPrefix() + "?pid=fb-pid&video=v9&country=BR&price=0.5";
    // The steps build on each other: each starts from the record the step before left, so
    // reordering or dropping one changes the expectations after it. Only a strictly higher
    // priority replaces the current record; a tie keeps the older one.
    const struct {
        const char* what;
        std::function<void()> answer;
        const char* channel;
        AdSourceFromType current;
    } steps[] = {
        {"an empty broadcast becomes the first current source",
         [] { front()->platformCallback_onGoogleReferrerBroadcastGot(""); }, "",
         ADSOURCE_FROM_GOOGLE_BROADCAST},
        {"a referrer record of the same priority does not replace it",
         [] {
             front()->platformCallback_onGoogleReferrerApiGot("utm_source=google-play&utm_medium=organic");
         },
         "", ADSOURCE_FROM_GOOGLE_BROADCAST},
        {"an empty deep link finishes its source without a record",
         [] { front()->platformCallback_onFacebookApiGot("null"); }, "", ADSOURCE_FROM_GOOGLE_BROADCAST},
        {"the deep link ranks higher", [&] { front()->platformCallback_onFacebookApiGot(deepLink); },
         "facebook", ADSOURCE_FROM_FACEBOOK_API},
        {"a first-open attribution ranks highest",
         [] {
             // The event lives on the stack and is handed over by address, so it is valid only
             // during this call.
             AdMobResponseEvent e("GoogleS2S", "camp", "42", "US", 1.5f, S2SRESULT_ATTRIBUTED);
             front()->googleS2SAPICallback(&e);
         },
         "GoogleS2S", ADSOURCE_FROM_GOOGLE_S2S},
        {"nothing replaces it", [&] { front()->platformCallback_onFacebookApiGot(deepLink); }, "GoogleS2S",
         ADSOURCE_FROM_GOOGLE_S2S},
    };
    for (const auto& s : steps) {
        s.answer();
        EXPECT_EQ(front()->getCurrentChannel(), s.channel) << s.what;
        EXPECT_EQ(AdSourceData::getInstance()->getMaxPrioritySource()->fromType, s.current) << s.what;
    }
    // Six answers give five entries, because the "null" deep link is no record. The final deep
    // link is listed although it does not become current: being taken in and being chosen are
    // separate.
    EXPECT_EQ(takenIn, (std::vector<std::string>{"broadcast", "google_ref_api", "facebook_api",
                                                 "google_s2s_api", "facebook_api"}));
    EXPECT_EQ(sourceEvents(), 5);
    EXPECT_EQ(retention, 5);
    // The country is announced when the current one changes: BR with the first deep link, US with
    // the first-open record. The repeated BR link stays below the current record and announces
    // nothing.
    EXPECT_EQ(countries, (std::vector<std::string>{"BR", "US"}));
    // Five records are due for retention but the Java method is called three times, so the
    // listener count cannot stand in for this one.
    EXPECT_EQ(javaSide().callsTo("sendUserRetain").size(), 3u);
    EXPECT_EQ(front()->getCurrentCountry(), "US");
    EXPECT_TRUE(AdSourceData::getInstance()->isSourceRequestFinished(ADSOURCE_FROM_FACEBOOK_API));
    EXPECT_TRUE(AdSourceData::getInstance()->isSourceRequestFinished(ADSOURCE_FROM_GOOGLE_API));
    // The broadcast source stays open even after its answer, which fits its being asked again on
    // every requestAllSource() in the test before.
    EXPECT_FALSE(AdSourceData::getInstance()->isSourceRequestFinished(ADSOURCE_FROM_GOOGLE_BROADCAST));
    // The pid parameter of the deep link ends up as the sub-channel of the record.
    EXPECT_EQ(AdSourceData::getInstance()->getSource(ADSOURCE_FROM_FACEBOOK_API)->subChannelFrom, "fb-pid");
}

// The app version is 100 and the start version 200, so the gate is closed. An answer that comes in
// anyway finishes its source, yet leaves no record and sends no event.
TEST_F(InstallAttributionTest, BelowTheStartVersionNothingIsAskedAndAnswersAreDropped) {
    appFile("adSourceStartAppVersion=200\n");
    front()->requestAllSource();
    EXPECT_TRUE(javaCalls().empty());
    front()->platformCallback_onGoogleReferrerApiGot("utm_source=x");
    EXPECT_TRUE(AdSourceData::getInstance()->isSourceRequestFinished(ADSOURCE_FROM_GOOGLE_API));
    // The result is used without a null check: with nothing stored it is still an object, whose
    // type is ADSOURCE_FROM_NONE.
    EXPECT_EQ(AdSourceData::getInstance()->getMaxPrioritySource()->fromType, ADSOURCE_FROM_NONE);
    EXPECT_EQ(sourceEvents(), 0);
    // The native is not held back by the gate.
    server.script(kS2SPath, {{200, R"({"status":1,"data":[]})"}});
    // The native has to be registered before it can be dispatched by its full name, and the engine
    // gets one step of zero length before the network is waited for.
    platform::NativeCallbacks::bindToEngineThread();
    AdSourceUtils::registerNatives();
    platform::NativeCallbacks::dispatch("Java_com_facebook_appevents_b_AdSourceUtils_nativeCallS2S", {});
    step(0.f);
    ASSERT_TRUE(settle());
    EXPECT_EQ(server.seenAt(kS2SPath).size(), 1u);
}

// The limit counts error answers within one run. Six asks lead to four requests; the last two send
// nothing, and the source is still not finished, so a later run may try again.
TEST_F(InstallAttributionTest, FourFirstOpenErrorsInARunStopTheAttempts) {
    appFile("[gs2s]\nisRequestGoogleS2S=true\ngoogleS2SToken=dummy-token\ngoogleS2SLinkId=dummy-link\n");
    server.script("/api/ip", {{200, R"({"client_ip":"1.1.1.1","unixtime":50})"}});
    server.script("/pagead/conversion/app/1.0", {{500, "busy"}});
    server.script(kS2SPath, {{200, R"({"status":1,"data":[]})"}});
    // Each round settles before the next ask, so its error is already counted when the following
    // ask is decided.
    for (int i = 0; i < 6; ++i) {
        front()->requestAllSource();
        ASSERT_TRUE(settle());
    }
    EXPECT_EQ(server.seenAt("/pagead/conversion/app/1.0").size(), 4u);
    EXPECT_EQ(front()->googleS2SAnswerCount(), 4);
    EXPECT_FALSE(AdSourceData::getInstance()->isSourceRequestFinished(ADSOURCE_FROM_GOOGLE_S2S));
    // The restart sets the count back: the next ask sends a fifth request. The instance is fetched
    // anew because the old one belongs to the earlier run.
    restart();
    AdSourceUtils::getInstance()->requestAllSource();
    ASSERT_TRUE(settle());
    EXPECT_EQ(server.seenAt("/pagead/conversion/app/1.0").size(), 5u);
}

// The reply is read by position, and the array's length selects the layout. With nine entries the
// country is at index 3, the price at 4, the campaign at 5, the gamer at 6, the game at 7 and the
// install time at 8. With six entries the campaign, gamer, game and time follow at 2 to 5, with no
// country or price.
TEST_F(InstallAttributionTest, TheServerToServerReplyLayoutsStoreTheRecordAndTheCampaignIds) {
    const struct {
        const char* what;
        std::string reply;
        // Three endings are told apart. A usable array gives DONE and finishes the source, even
        // when its channel is empty. A reply that is not JSON, is too large or lacks a numeric
        // status of 1 gives FAILED. A good status with an array of another length, here two,
        // leaves the state at SENDING.
        ADSOURCE_NET_STATE state;
        bool finished;
        const char* channel;
        const char* campaign;
        const char* gamer;
        // Read from text: "x" gives 0, and 99999999999 is held at the int maximum, 2147483647.
        int installTime;
    } cases[] = {
        {"layout of 9",
         R"({"status":1,"data":["unityads","f","c","US","0.75","cmp","gmr","gm","1700000000"]})",
         ADSOURCE_NET_DONE, true, "unityads", "cmp", "gmr", 1700000000},
        {"layout of 6", R"({"status":1,"data":["unityads","f","cmp6","gmr6","gm6","1700000001"]})",
         ADSOURCE_NET_DONE, true, "unityads", "cmp6", "gmr6", 1700000001},
        {"layout of 9 without a channel", R"({"status":1,"data":["","f","c","US","1","cmp","gmr","gm","x"]})",
         ADSOURCE_NET_DONE, true, "", "cmp", "gmr", 0},
        {"an install time past the int range",
         R"({"status":1,"data":["","","","","","c","g","m","99999999999"]})", ADSOURCE_NET_DONE, true, "",
         "c", "g", 2147483647},
        {"status as text", R"({"status":"1","data":[]})", ADSOURCE_NET_FAILED, false, "", "", "", 0},
        {"not JSON", "<html>", ADSOURCE_NET_FAILED, false, "", "", "", 0},
        {"empty", "", ADSOURCE_NET_FAILED, false, "", "", "", 0},
        {"huge", "{\"status\":1,\"pad\":\"" + std::string(100000, 'x') + "\"}", ADSOURCE_NET_FAILED, false,
         "", "", "", 0},
        {"data of another length", R"({"status":1,"data":["a","b"]})", ADSOURCE_NET_SENDING, false, "", "",
         "", 0},
        {"entries that are not texts", R"({"status":1,"data":[1,2,3,4,5,6]})", ADSOURCE_NET_DONE, true, "",
         "", "", 0},
    };
    for (const auto& c : cases) {
        restart();
        // Stored values outlive restart(), so they are removed by hand. Otherwise a failing case
        // would find the campaign of the case before, and a source finished there would not be
        // asked again.
        for (const char* key : {"asd213_c1_1", "asd213_b1_1", "asd213_z1", "UnityEventsSaveKey_CampaignId",
                                "UnityEventsSaveKey_GameRid", "UnityEventsSaveKey_InstallTime"})
            engine::UserDefault::getInstance()->deleteValueForKey(key);
        server.script(kS2SPath, {{200, c.reply}});
        front()->callS2SApi();
        ASSERT_TRUE(settle()) << c.what;
        EXPECT_EQ(AdSourceNetStates::getInstance()->getState(ADSOURCE_NET_S2S), c.state) << c.what;
        EXPECT_EQ(AdSourceData::getInstance()->isSourceRequestFinished(ADSOURCE_FROM_S2S), c.finished)
            << c.what;
        EXPECT_EQ(front()->getCurrentChannel(), c.channel) << c.what;
        EXPECT_EQ(stored("UnityEventsSaveKey_CampaignId"), c.campaign) << c.what;
        EXPECT_EQ(stored("UnityEventsSaveKey_GameRid"), c.gamer) << c.what;
        EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("UnityEventsSaveKey_InstallTime", 0),
                  c.installTime)
            << c.what;
    }
    // Looks at the record of the last case, whose six entries are numbers. They are taken as empty
    // texts, and the layout of six has no price, so it is 0.
    EXPECT_FLOAT_EQ(AdSourceData::getInstance()->getSource(ADSOURCE_FROM_S2S)->price, 0.f);
}

// Follows one nine-entry reply to its ends: the session event, the log, the stored record and the
// finished mark.
TEST_F(InstallAttributionTest, AValidReplySendsTheSessionEventAndFinishesTheSourceForGood) {
    server.script(kS2SPath,
                  {{200, R"({"status":1,"data":["unityads","f","c","US","0.75","cmp","gmr","gm","17"]})"}});
    server.script("/v1/events", {{200, ""}});
    front()->callS2SApi();
    ASSERT_TRUE(settle());
    const auto events = server.seenAt("/v1/events");
    ASSERT_EQ(events.size(), 1u);
    // The campaign comes from index 5 of the reply and the game from index 7; the gamer entry
    // between them must not slip into game_id.
    EXPECT_NE(events[0].target.find("campaign_id=cmp&game_id=gm&"), std::string::npos) << events[0].target;
    EXPECT_NE(events[0].target.find("&install_ts=17&"), std::string::npos);
    EXPECT_NE(AdSourceData::getInstance()->getSourceLogString().find("callS2SApi_finish@_@{\"status\":1"),
              std::string::npos);
    EXPECT_EQ(AdSourceData::getInstance()->getSource(ADSOURCE_FROM_S2S)->campaignId, "cmp");
    // The finished mark is stored, not just held in memory: after a restart callS2SApi() sends
    // nothing and the count stays at 1.
    restart();
    AdSourceUtils::getInstance()->callS2SApi();
    ASSERT_TRUE(settle());
    EXPECT_EQ(server.seenAt(kS2SPath).size(), 1u);
}

TEST_F(InstallAttributionTest, TheIgnoreRequestGoesOnceABetterSourceBeatsTheServerToServerRecord) {
    // The replies are used up in order: the first answers the attribution request, the second
    // refuses the ignore request and the third accepts it. The ampersand in the channel name tests
    // the escaping of cn.
    server.script(kS2SPath, {{200, R"({"status":1,"data":["unity&ads","f","cmp","gmr","gm","17"]})"},
                             {200, R"({"status":0})"},
                             {200, R"({"status":1})"}});
    front()->callS2SApi();
    ASSERT_TRUE(settle());
    // The server-to-server record itself is current: no ignore request.
    const auto afterS2S = server.seenAt(kS2SPath);
    ASSERT_EQ(afterS2S.size(), 1u);

    const std::string deepLink = deepLinkPrefix() + "?pid=p&video=v&country=BR&price=0.5";
    // The deep link outranks the server-to-server record, and that change of the current record
    // triggers act=112 with the beaten channel as cn.
    front()->platformCallback_onFacebookApiGot(deepLink);
    ASSERT_TRUE(settle());
    auto seen = server.seenAt(kS2SPath);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].target, std::string(kS2SPath) + "?act=112&" +
                                  data(R"({"cn":"unity&ads","ia":"ia-1","pn":"com.example.bubbles"})") +
                                  "&test=1");
    // Status 0 counts as a failure: the sent mark stays off, which keeps the way open for another
    // try.
    EXPECT_FALSE(AdSourceData::getInstance()->isIgnoreS2SRequestSent());
    EXPECT_EQ(AdSourceNetStates::getInstance()->getState(ADSOURCE_NET_IGNORE_S2S), ADSOURCE_NET_FAILED);

    // The next record taken in tries again; a success stops it for good.
    front()->platformCallback_onGoogleReferrerBroadcastGot("");
    ASSERT_TRUE(settle());
    EXPECT_TRUE(AdSourceData::getInstance()->isIgnoreS2SRequestSent());
    // With the sent mark set, one more record sends nothing. The total of 3 is one attribution
    // request and two ignore requests.
    front()->platformCallback_onGoogleReferrerBroadcastGot("");
    ASSERT_TRUE(settle());
    EXPECT_EQ(server.seenAt(kS2SPath).size(), 3u);
    const std::string log = AdSourceData::getInstance()->getSourceLogString();
    EXPECT_NE(log.find("ignoreS2SUser_start"), std::string::npos);
    EXPECT_NE(log.find("ignoreS2SUser_finish@_@{\"status\":1}"), std::string::npos);
}

TEST_F(InstallAttributionTest, TheLogsReportCarriesItsThirtyValuesAndASecondAskWaitsForTheFirstConfirmation) {
    // No server date yet: the Java side is asked and the report waits.
    front()->platformCallback_onGoogleReferrerBroadcastGot("");
    ASSERT_TRUE(settle());
    EXPECT_EQ(javaSide().callsTo("requestServerDate").size(), 1u);
    EXPECT_TRUE(server.seenAt(kLogsPath).empty());

    // With a date stored the report no longer has to wait; the date becomes the first of the
    // thirty values.
    QuorvidPlatform::setLongForKey("ReturnServerLoginDate2", 20261228);
    server.script(kLogsPath, {{200, R"({"status":1})", 200}});
    // The record is saved directly, without a gateway reply, so its values are known for the
    // comparison below.
    AdSourceData::getInstance()->saveAdSource(
        AdSource::create(ADSOURCE_FROM_S2S, "unityads", "sf", "sc", "US", 0.75f, "cmp"));
    // The second ask comes while the first report is unconfirmed. It is not sent at once but
    // remembered, and goes out after the confirmation, hence two reports after settle().
    front()->sendLogs();
    front()->sendLogs();
    EXPECT_TRUE(front()->logsResendPending());
    ASSERT_TRUE(settle());
    const auto reports = server.seenAt(kLogsPath);
    ASSERT_EQ(reports.size(), 2u);
    const std::string ud = QuorvidFile::getInstance()->getRandomUUID();
    // The values are found by position alone, so an unknown text must stay as "" and an unknown
    // number as 0. The server-to-server record fills places 17 to 21 with channel, sub-channel,
    // material, country and price; its campaign "cmp" is not part of the report.
    EXPECT_EQ(
        reports[0].target,
        std::string(kLogsPath) + "?act=307&" +
            data(
                "{\"i\":[20261228,\"" + ud +
                "\",\"real-1\",\"\",\"\",\"\",\"\",0,\"\",\"\",\"\",\"\",\"\",\"\",\"\",0,\"unityads\","
                "\"sf\","
                "\"sc\",\"US\",0.75,\"\",\"\",\"\",0,\"\",\"\",\"\",0,\"\"],\"p\":\"com.example.bubbles\"}") +
            "&test=1");
    EXPECT_TRUE(AdSourceData::getInstance()->isLogSynched());
    EXPECT_FALSE(front()->logsResendPending());
    // Once the log is marked as synced, an ask sends nothing.
    front()->sendLogs();
    ASSERT_TRUE(settle());
    EXPECT_EQ(server.seenAt(kLogsPath).size(), 2u);
}

TEST_F(InstallAttributionTest, AFailedLogsReportLeavesTheLogUnsyncedForTheNextAsk) {
    QuorvidPlatform::setLongForKey("ReturnServerLoginDate2", 5);
    // Marked as unsynced by hand, because sendLogs() does nothing for a synced log.
    AdSourceData::getInstance()->setLogSynched(false);
    server.script(kLogsPath, {{200, "not json"}, {200, R"({"status":1})"}});
    front()->sendLogs();
    ASSERT_TRUE(settle());
    // A reply that cannot be read confirms nothing: the log stays unsynced, and the failed state
    // does not block the next ask.
    EXPECT_FALSE(AdSourceData::getInstance()->isLogSynched());
    EXPECT_EQ(AdSourceNetStates::getInstance()->getState(ADSOURCE_NET_LOGS), ADSOURCE_NET_FAILED);
    front()->sendLogs();
    ASSERT_TRUE(settle());
    EXPECT_TRUE(AdSourceData::getInstance()->isLogSynched());
    // Without an advertising id no report goes out, even for an unsynced log, so the count stays
    // at 2.
    setIdfa("");
    AdSourceData::getInstance()->setLogSynched(false);
    front()->sendLogs();
    ASSERT_TRUE(settle());
    EXPECT_EQ(server.seenAt(kLogsPath).size(), 2u);
}

}  // namespace
