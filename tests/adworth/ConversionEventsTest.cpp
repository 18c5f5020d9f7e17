// The conversion events as the SDK's start loads them from their document and
// its 3-second tick drives them: each condition type firing on its ticks, the
// one-shot states and the Facebook-side queue across restarts, the queue's
// length repair, the start version gate and the game-start pass, and damaged
// documents giving no event or leaving out the bad definition.
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "QuorvidAd/AdWorthEvent.h"
#include "QuorvidAd/AdWorthEventUtils.h"
#include "QuorvidAd/worth/AdWorthDataUtils.h"
#include "QuorvidAd/worth/AdWorthEventDataUtils.h"
#include "QuorvidAd/worth/AdWorthStatistic.h"
#include "QuorvidAd/worth/AdWorthUtils.h"
#include "QuorvidFile.h"
#include "QuorvidPlatform.h"
#include "QuorvidSdk.h"
#include "ads/AdMediationSupport.h"
#include "analytics/ConversionTestSupport.h"
#include "engine/base/Log.h"
#include "engine/base/UserDefault.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/FileUtils.h"
#include "gtuser2/GTUser.h"
#include "sdk/analytics/AdMobNetWork.h"

namespace {

using ad::AdWorthEventUtils;

// One Facebook-side event sent through the Java side: its number and value.
struct Sent {
    // Numbered from 1 after each start of the SDK; 0 marks a send made by the start itself, before
    // the first tick.
    int tick;
    int index;
    float value;
};

// Drives one scenario at a time: freshInstall picks a new settings file, writes the document and
// starts the SDK; ticks then steps the engine and gathers what reached the Java side. Checks look
// at those recorded Java calls and at the stored settings. The base fixture has already started
// the SDK once before a test body runs, so a test with its own document has to start it again.
class ConversionEventsTest : public AdMediationFixture {
protected:
    void SetUp() override {
        AdMediationFixture::SetUp();
        _documents = tempDir() + "documents/";
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->createDirectory(_documents);
        files->addSearchPath(_documents, true);
        // The start's pass and the tick both do nothing without a network, so the tests run with
        // one unless they switch this answer.
        java().setAnswer(QuorvidPlatform::kClassPath, "isNetworkAvailable", platform::JavaValue(true));
    }

    static AdWorthEventUtils* scheduler() { return AdWorthEventUtils::getInstance(); }
    static ad::AdWorthEventDataUtils* bookkeeping() { return ad::AdWorthEventDataUtils::getInstance(); }
    static engine::UserDefault* store() { return engine::UserDefault::getInstance(); }

    // The assertion is fatal but leaves just this helper; the calling test goes on, though it is
    // marked as failed.
    void writeDocument(const std::string& text) const {
        ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(
            text, _documents + AdWorthEventUtils::kDocumentFile));
    }
    // A new installation with its own stored settings and the document; before
    // runs ahead of the SDK's start.
    void freshInstall(const std::string& document, const std::function<void()>& before = nullptr) {
        // The order matters. The old objects go first, then the new settings file is chosen, and
        // before runs after that so that what it stores lands in this installation's file. The
        // start comes last because loading the document, repairing the queue and the game-start
        // pass happen inside it.
        resetAppSingletons();
        // The counter gives each installation of a test a file name of its own, so one-shot states
        // and queues of the case before cannot hold back or add events in the next.
        engine::UserDefault::setFilePath(tempDir() + "install" + std::to_string(++_installs) + ".xml");
        writeDocument(document);
        if (before) before();
        start();
    }
    // The same installation started again.
    void restart() {
        // No new settings path is chosen and no document is written, unlike in freshInstall: the
        // start finds the one-shot states, the queue and the document of the run before.
        resetAppSingletons();
        engine::UserDefault::resetForTest();
        start();
    }
    // The SDK's start; the Facebook-side events its game-start pass sent are kept.
    void start() {
        // Clearing before the start limits _startSends to what this init sent, and clearing again
        // afterwards keeps those sends out of the first tick.
        java().clearCalls();
        QuorvidSdk::getInstance()->init(&_delegate, 0, 0);
        _startSends.clear();
        for (const auto& call : java().callsTo("EventUserAdWorthEventAllIn1"))
            _startSends.push_back({0, call.args[0].asInt(), call.args[1].asFloat()});
        java().clearCalls();
        // Tick numbers count from the latest start, so a test can expect tick 1 again after a
        // restart. Several calls of ticks within one start keep counting on.
        _tick = 0;
    }

    // Runs ticks (3 seconds of engine time each); atTick runs before each one,
    // with its number from 1. Gives the Facebook-side sends of those ticks.
    std::vector<Sent> ticks(int count, const std::function<void(int)>& atTick = nullptr) {
        std::vector<Sent> sent;
        for (int i = 0; i < count; ++i) {
            ++_tick;
            // The hook runs before the recorded calls are cleared, so what it does itself is not
            // taken for a send of the tick. Whatever it changes is already in place when the tick
            // tests its conditions: worth added at tick 5 can fire at tick 5.
            if (atTick) atTick(_tick);
            java().clearCalls();
            // One frame exactly as long as the tick period gives one tick, which ties the tick
            // number to the play time: 22 ticks are 22 frames of 3 seconds.
            engine::Director::getInstance()->stepFrame(AdWorthEventUtils::kTickSeconds);
            for (const auto& call : java().callsTo("EventUserAdWorthEventAllIn1"))
                sent.push_back({_tick, call.args[0].asInt(), call.args[1].asFloat()});
        }
        return sent;
    }
    // Keeps one entry for each send, so two sends on one tick would show up as the same number
    // twice and fail a comparison that expects one per tick.
    static std::vector<int> tickNumbers(const std::vector<Sent>& sent) {
        std::vector<int> out;
        for (const Sent& s : sent) out.push_back(s.tick);
        return out;
    }

    // The play seconds earlier runs counted (kept outside the stored settings).
    static void playedBefore(int seconds) {
        QuorvidFile* file = QuorvidFile::getInstance();
        // The total can only be added to, so the difference is added: for 3900 wanted seconds and
        // 30 already counted this adds 3870. A wanted 0 takes back whatever was counted before.
        file->addGameTotalTimeSec(seconds - file->getGameTotalTimeSec());
    }
    // An ad of the sample configuration's kind, house ads left out.
    static std::string adKeyOf(ad::AdShowType kind) {
        // The first fitting key of the table is enough, because the conditions look at the kind of
        // ad and its worth. Without a fitting ad the result is an empty string, which a caller has
        // to rule out.
        for (const auto& [key, info] : ad::AdWorthStatistic::getInstance()->table())
            if (info.showType == kind && info.adType != ad::AdType_Native_Quorvid) return key;
        return std::string();
    }
    // Books worth under an ad of the kind. It feeds the worth conditions and, as the eventType7
    // case shows, also counts as a show of that kind.
    static void shown(ad::AdShowType kind, float worth) {
        ad::AdWorthDataUtils::getInstance()->addUserTotalAdWorthForAdType(adKeyOf(kind), worth);
    }

    std::string _documents;
    int _installs = 0;
    int _tick = 0;
    std::vector<Sent> _startSends;
};

std::string documentOf(const std::string& type, const std::string& definition) {
    // Wraps one definition under the name "only" of one type: documentOf("eventType11", "{}")
    // gives {"events": {"eventType11": {"only": {}}}}.
    return R"({"events": {")" + type + R"(": {"only": )" + definition + "}}}";
}

TEST_F(ConversionEventsTest, EachConditionTypeFiresOnItsTicks) {
    // An empty key here would leave the video case unable to fire for a reason that has nothing to
    // do with the condition under test.
    ASSERT_FALSE(adKeyOf(ad::AdShowType_Video).empty());
    // The expected ticks follow from the play time. For the 20-minute interval, 3900 stored
    // seconds are 65 minutes, so the marks at 20, 40 and 60 are caught up on ticks 1, 2 and 3.
    // Minute 80 is second 4800, which is 900 seconds or 300 ticks after the start, hence tick 301.
    const struct {
        const char* name;
        std::string type;
        std::string definition;
        // Set before the start, so it is part of the play time from tick 1 on.
        int storedPlaySec;
        std::function<void(int)> atTick;
        int ticks;
        // Must match exactly, so the quiet ticks up to the end of the case are checked as much as
        // the firing ones.
        std::vector<int> firing;
        std::vector<float> values;
    } cases[] = {
        // Tick k runs with 3 x (k - 1) seconds played since the start.
        {"one-shot: play past 1 minute at user level 0",
         "eventType1",
         R"({"eventName": "ev1", "userLevel": 0, "playTimeMins": 1, "sendFacebook": 1})",
         0,
         nullptr,
         30,
         {22},
         {0.f}},
        {"one-shot without a user level never fires",
         "eventType1",
         R"({"eventName": "ev1b", "playTimeMins": 1, "sendFacebook": 1})",
         0,
         nullptr,
         30,
         {},
         {}},
        {"one-shot: 60 seconds are not past 1 minute, 63 are",
         "eventType2",
         R"({"eventName": "ev2", "playTimeMins": 1, "sendFacebook": 1})",
         0,
         nullptr,
         30,
         {22},
         {0.f}},
        {"interval of 20 minutes from a stamp of 0 at 65 minutes: three catch-up ticks, then 80 minutes",
         "eventType3",
         R"({"timeKey": 1, "timeIntervalMins": 20, "sendFacebook": 1})",
         3900,
         nullptr,
         310,
         {1, 2, 3, 301},
         {0.f, 0.f, 0.f, 0.f}},
        {"worth interval of 5 out of an unsent 12",
         "eventType4",
         R"({"worthKey": 2, "worthInterval": 5, "sendFacebook": 1})",
         0,
         [](int tick) {
             // 12 covers the interval of 5 twice: tick 2 leaves 7, tick 3 leaves 2, and 2 is too
             // little for a third firing.
             if (tick == 2) shown(ad::AdShowType_Interstitial, 12.f);
         },
         10,
         {2, 3},
         {0.f, 0.f}},
        {"a tenth of the unsent worth each minute of play, the worth then 0",
         "eventType5",
         R"({"timeKey": 3, "worthKey": 3, "timeIntervalMins": 1, "sendFacebook": 1})",
         0,
         [](int tick) {
             // At tick 21 exactly 60 seconds are played, which is enough for an interval, while
             // the one-shot types need more than their minutes. A tenth of 37.5 is 3.75 and the
             // unsent worth is used up, so at tick 41 just the later 10 counts and gives 1.
             if (tick == 1) shown(ad::AdShowType_Interstitial, 37.5f);
             if (tick == 30) shown(ad::AdShowType_Interstitial, 10.f);
         },
         50,
         {21, 41},
         {3.75f, 1.f}},
        {"a tenth of the whole worth, which is kept",
         "eventType5",
         R"({"timeKey": 3, "worthKey": 3, "timeIntervalMins": 1, "isNeedWorthRetain": true, "sendFacebook": 1})",
         0,
         [](int tick) {
             // The same shows as in the case before, but the flag keeps the worth: at tick 41 the
             // sum is 37.5 + 10 = 47.5 and its tenth 4.75.
             if (tick == 1) shown(ad::AdShowType_Interstitial, 37.5f);
             if (tick == 30) shown(ad::AdShowType_Interstitial, 10.f);
         },
         50,
         {21, 41},
         {3.75f, 4.75f}},
        {"unsent worth reaching 2000",
         "eventType6",
         R"({"worthKey": 4, "worthInterval": 2, "sendFacebook": 1, "sendFirebase": 41, "sendFirebaseValue": 0})",
         0,
         [](int tick) {
             // 1500 stays below the 2000 that an interval of 2 stands for; the 500 at tick 5 reach
             // it exactly, and reaching is enough. The quiet ticks 6 to 10 show that the worth is
             // used up by the firing.
             if (tick == 1) shown(ad::AdShowType_Interstitial, 1500.f);
             if (tick == 5) shown(ad::AdShowType_Interstitial, 500.f);
         },
         10,
         {5},
         {0.f}},
        {"one-shot: play past 1 minute and a video shown",
         "eventType7",
         R"({"eventName": "ev7", "playTimeMins": 1, "showVideoAd": 1, "sendFacebook": 1})",
         0,
         [](int tick) {
             // The play time is past a minute from tick 22, so the wait until tick 30 is owed to
             // the video alone. The stored one-shot state then keeps ticks 31 to 40 quiet.
             if (tick == 30) shown(ad::AdShowType_Video, 1.f);
         },
         40,
         {30},
         {0.f}},
        {"one-shot: the ad worth of the country's threshold",
         "eventType8",
         R"({"eventName": "ev8", "sendFacebook": 1})",
         0,
         [](int tick) {
             // The country is set ahead of the first show so that its threshold applies from tick
             // 1. A worth of 1000 must not reach it, while 1000 + 350 = 1350 must.
             if (tick == 1) ad::AdWorthUtils::getInstance()->country = "JP";
             if (tick == 1) shown(ad::AdShowType_Interstitial, 1000.f);
             if (tick == 4) shown(ad::AdShowType_Interstitial, 350.f);
         },
         10,
         {4},
         {0.f}},
        {"one-shot: a level ended an hour after the first launch",
         "eventType9",
         R"({"eventName": "ev9", "playTimeMins": 0, "timeLimitHour": 1, "sendFacebook": 1})",
         0,
         [](int tick) {
             if (tick != 5) return;
             // The clock moves before the level stamp is taken, since the condition compares that
             // stamp with the first launch. An hour exactly, 3600 seconds, is enough for a
             // timeLimitHour of 1.
             engine::Clock::getInstance().setUnixTimeForTest(QuorvidFile::getInstance()->getFirstLaunchSec() +
                                                             3600);
             bookkeeping()->updatetLastStartLevelTimeStampSeconds();
         },
         10,
         {5},
         {0.f}},
        {"one-shot: the first day logged in and played",
         "eventType10",
         R"({"eventName": "ev10", "loginDay": 1, "playTimeMins": 0, "sendFacebook": 1})",
         0,
         [](int tick) {
             // Starting a level does not yet count as a day played: ticks 3 to 5 stay quiet, and
             // the win at tick 6 completes the condition.
             if (tick == 3) gtuser2::GTUser::getInstance()->addStartLevel(1);
             if (tick == 6) gtuser2::GTUser::getInstance()->addWinLevel(1, 12);
         },
         10,
         {6},
         {0.f}},
        {"a purchase, on the tick after it",
         "eventType11",
         R"({"sendFacebook": 1})",
         0,
         [](int tick) {
             // The amount itself becomes the value sent. It is used up by the firing, so the ticks
             // after it send nothing although this type has no one-shot state.
             if (tick == 3) bookkeeping()->updatePurchaseIncreaseValue(4.99f);
         },
         10,
         {3},
         {4.99f}},
        {"a type outside the eleven",
         "eventType12",
         R"({"eventName": "ev12", "sendFacebook": 1})",
         0,
         nullptr,
         30,
         {},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int played = c.storedPlaySec;
        freshInstall(documentOf(c.type, c.definition), [played] { playedBefore(played); });
        // Holds for the silent cases too: the unknown type and the definition without a user level
        // are loaded as events and then do not fire, which is different from being left out at
        // loading.
        ASSERT_EQ(scheduler()->getEvents().size(), 1u);
        const std::vector<Sent> sent = ticks(c.ticks, c.atTick);
        EXPECT_EQ(tickNumbers(sent), c.firing);
        // The loop is bounded by both lists because the comparison above does not stop the test
        // when their lengths differ.
        for (size_t i = 0; i < sent.size() && i < c.values.size(); ++i) {
            EXPECT_EQ(sent[i].index, 1);
            EXPECT_FLOAT_EQ(sent[i].value, c.values[i]) << "firing " << i;
        }
    }
}

TEST_F(ConversionEventsTest, TheReportsGoToTheAnalyticsWithTheValuesTheTypesSet) {
    // Worth reaching 2000 reports 2 as the analytics purchase value; a definition
    // with a Firebase value of 0 sends its number without a value until a type sets one.
    freshInstall(R"({"events": {
        "eventType11": {"a": {"sendFirebase": 12, "sendFirebaseValue": 0}, "b": {"sendFacebook": 9}},
        "eventType6": {"w": {"worthKey": 4, "worthInterval": 2, "sendFirebase": 41, "sendFirebaseValue": 0}},
        "eventType2": {"p": {"eventName": "evp", "playTimeMins": 0, "sendFirebase": 52, "sendFirebaseValue": 0}}}})");
    // Two purchase events, the worth event and the play time event; each name within a type makes
    // an event of its own.
    ASSERT_EQ(scheduler()->getEvents().size(), 4u);
    // Gives the texts logged under one analytics number since the calls were last cleared, so each
    // check below covers just the ticks after its own clearing.
    const auto records = [this](int type) {
        std::vector<std::string> out;
        for (const auto& call : java().callsTo("SendGoogleAnalyticsEventLog"))
            if (call.args[0].asInt() == type) out.push_back(call.args[1].asString());
        return out;
    };
    java().clearCalls();
    // The first tick finds 0 seconds played, the second 3.
    engine::Director::getInstance()->stepFrame(AdWorthEventUtils::kTickSeconds);
    engine::Director::getInstance()->stepFrame(AdWorthEventUtils::kTickSeconds);
    ASSERT_EQ(records(52).size(), 1u) << "played past 0 minutes";
    EXPECT_NE(records(52)[0].find("\"event_type_int\":52"), std::string::npos) << records(52)[0];
    // Both conditions are made true ahead of the same tick, which shows that each event carries
    // its own value: 2 from the worth and 2.5 from the purchase.
    shown(ad::AdShowType_Interstitial, 2000.f);
    bookkeeping()->updatePurchaseIncreaseValue(2.5f);
    java().clearCalls();
    engine::Director::getInstance()->stepFrame(AdWorthEventUtils::kTickSeconds);
    ASSERT_EQ(records(41).size(), 1u);
    EXPECT_NE(records(41)[0].find("\"zuv_ad_purchase\":2"), std::string::npos) << records(41)[0];
    ASSERT_EQ(records(12).size(), 1u);
    EXPECT_NE(records(12)[0].find("\"zuv_ad_purchase\":2.5"), std::string::npos) << records(12)[0];
    // Only the first purchase event in the order carries the value: it clears it.
    EXPECT_TRUE(java().callsTo("EventUserAdWorthEventAllIn1").empty());
}

TEST_F(ConversionEventsTest, TheServerToServerConversionsGoOutWithTheAppFilesDummyToken) {
    PathScriptedServer server;
    server.script("/api/ip", {{200, R"({"client_ip":"127.0.0.1","unixtime":1798452000})"}});
    server.script(AdMobNetWork::kConversionPath,
                  {{200, R"({"ad_events":[],"errors":[],"attributed":false})"}});
    // A dummy token, not a real secret.
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(
        "[gs2s]\ngoogleS2SToken = dummy-s2s-token\ngoogleS2SLinkId = link-9\n", _documents + "app.txt"));
    // One event asks for three conversions at once: the named kind, the custom one and, through
    // sendPurchase, an in-app purchase. The value 1.5 is expected with the purchase alone, and the
    // 0.99 actually paid is not what goes out.
    freshInstall(documentOf("eventType11", R"({"sendGoogle": "ADD_TO_CART", "sendCostom": "paid once",
                                             "sendGoogleValue": 0.5, "sendPurchase": 1.5})"),
                 [] { store()->setStringForKey("adsource_idfa_real", "ad-id-1"); });
    // The start's own requests behind their closed ports; the conversions to the server.
    ASSERT_TRUE(stepFramesUntil([] { return engine::HttpClient::getInstance()->undeliveredCount() == 0; }));
    server.pointAll();
    bookkeeping()->updatePurchaseIncreaseValue(0.99f);
    ticks(1);
    ASSERT_TRUE(stepFramesUntil([] { return engine::HttpClient::getInstance()->undeliveredCount() == 0; }));
    std::vector<std::string> kinds;
    for (const SeenRequest& request : server.seenAt(AdMobNetWork::kConversionPath)) {
        const std::string& target = request.target;
        // The token and the link id must open the query, in this order. Should they be absent,
        // find gives npos, which cannot equal the place after the question mark, so that fails as
        // well.
        EXPECT_EQ(target.find("dev_token=dummy-s2s-token&link_id=link-9&"), target.find('?') + 1) << target;
        const size_t kind = target.find("app_event_type=");
        // Cuts the text from the event type up to the device id, for example
        // "app_event_type=custom&app_event_name=paid%20once", and marks a request that carries the
        // value 1.5.
        kinds.push_back(target.substr(kind, target.find("&rdid") - kind) +
                        (target.find("&value=1.5000") != std::string::npos ? " 1.5" : ""));
    }
    // The three requests may arrive in any order, so they are sorted before the comparison.
    std::sort(kinds.begin(), kinds.end());
    EXPECT_EQ(kinds, (std::vector<std::string>{"app_event_type=add_to_cart",
                                               "app_event_type=custom&app_event_name=paid%20once",
                                               "app_event_type=in_app_purchase 1.5"}));
    // The server ends with this test, so the client and the changed addresses are put back for the
    // tests that follow.
    engine::HttpClient::resetForTest();
    GatewayAddresses::resetForTest();
    ConversionHosts::resetForTest();
}

TEST_F(ConversionEventsTest, OneShotStatesAndTheFacebookQueueOutliveARestart) {
    // Three events fire on the same tick: one leaves then, one per tick after.
    freshInstall(R"({"events": {"eventType2": {
        "a": {"eventName": "once_a", "playTimeMins": 1, "sendFacebook": 5},
        "b": {"eventName": "once_b", "playTimeMins": 1, "sendFacebook": 6},
        "c": {"eventName": "once_c", "playTimeMins": 1, "sendFacebook": 7}}}})");
    // Tick 22 is the first with more than 60 seconds played (63). All three events fire on it, yet
    // just one may leave for the Facebook side on a tick; the other two wait in the queue.
    std::vector<Sent> sent = ticks(22);
    ASSERT_EQ(tickNumbers(sent), (std::vector<int>{22}));
    EXPECT_EQ(sent[0].index, 5);
    // The state 2 is stored when the event fires, not when its send leaves the queue: once_c is
    // already at 2 while its 7 still waits. The queue therefore has to be stored too, or a process
    // ending here would lose the event for good.
    EXPECT_EQ(store()->getIntegerForKey("once_a"), 2);
    EXPECT_EQ(store()->getIntegerForKey("once_c"), 2);
    // Each entry is followed by a star, and the two lists run in parallel: the first worth belongs
    // to the first index.
    EXPECT_EQ(store()->getStringForKey(AdWorthEventUtils::kIndexListKey), "6*7*");
    EXPECT_EQ(store()->getStringForKey(AdWorthEventUtils::kWorthListKey), "0*0*");

    // The process ends before the next tick.
    restart();
    EXPECT_EQ(scheduler()->getFacebookEventIndexes(), (std::vector<int>{6, 7}));
    // 40 ticks pass the one-minute mark again even without the earlier play time, so only the
    // stored states keep the three events from firing a second time.
    sent = ticks(40);
    ASSERT_EQ(tickNumbers(sent), (std::vector<int>{1, 2})) << "the sent events never fire again";
    EXPECT_EQ(sent[0].index, 6);
    EXPECT_EQ(sent[1].index, 7);
    // The default tells an emptied list from an absent key: the drained queue is written back as
    // an empty text, so the next start has nothing to send again.
    EXPECT_EQ(store()->getStringForKey(AdWorthEventUtils::kIndexListKey, "<none>"), "");
    EXPECT_EQ(store()->getStringForKey(AdWorthEventUtils::kWorthListKey, "<none>"), "");
    restart();
    EXPECT_TRUE(ticks(40).empty());

    // A one-shot type without a one-shot name is never marked sent: it fires on every tick.
    freshInstall(documentOf("eventType2", R"({"playTimeMins": 0, "sendFacebook": 1})"));
    EXPECT_EQ(scheduler()->getEvents().size(), 1u);
    EXPECT_EQ(tickNumbers(ticks(4)), (std::vector<int>{2, 3, 4})) << "play time passes 0 from the second tick";
}

TEST_F(ConversionEventsTest, StoredQueuesOfDifferentLengthsAreRepaired) {
    // When the lengths differ, the stored worths are handed out in order to the entries with index
    // 8, and the other entries get 0. With 3, 8, 8 and 1.25, 2, 7, 9, the 3 gets 0, the two 8s get
    // 1.25 and 2, and the rest is dropped. With 8, 3, 8 and a single 0.5, the second 8 goes
    // without. An unreadable index such as x still counts as an entry. The last row shows six
    // digits in the stored text, while the value sent keeps its full precision.
    const struct {
        const char* indexes;
        const char* worths;
        const char* repaired;
        std::vector<float> sentValues;
    } cases[] = {
        {"8*3*8*", "0.5*", "0.5*0*0*", {0.5f, 0.f, 0.f}},
        {"3*8*8*", "1.25*2*7*9*", "0*1.25*2*", {0.f, 1.25f, 2.f}},
        {"8*x*", "", "0*0*", {0.f, 0.f}},
        {"3*8*", "1.23456789*", "0*1.23457*", {0.f, 1.23456789f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.indexes);
        // A document without events makes the stored queue the one source of sends.
        freshInstall(R"({"events": {}})", [&c] {
            store()->setStringForKey(AdWorthEventUtils::kIndexListKey, c.indexes);
            store()->setStringForKey(AdWorthEventUtils::kWorthListKey, c.worths);
        });
        EXPECT_EQ(store()->getStringForKey(AdWorthEventUtils::kWorthListKey), c.repaired);
        // Two ticks more than there are entries, to see that the queue ends and nothing is sent
        // twice.
        const std::vector<Sent> sent = ticks(static_cast<int>(c.sentValues.size()) + 2);
        ASSERT_EQ(sent.size(), c.sentValues.size());
        for (size_t i = 0; i < sent.size(); ++i) {
            EXPECT_EQ(sent[i].tick, static_cast<int>(i) + 1);
            EXPECT_FLOAT_EQ(sent[i].value, c.sentValues[i]);
        }
    }
    // Equal lengths are left as stored; an empty queue sends and stores nothing.
    freshInstall(R"({"events": {}})", [] {
        store()->setStringForKey(AdWorthEventUtils::kIndexListKey, "4*");
        store()->setStringForKey(AdWorthEventUtils::kWorthListKey, "2.5*");
    });
    EXPECT_EQ(store()->getStringForKey(AdWorthEventUtils::kWorthListKey), "2.5*");
    EXPECT_EQ(tickNumbers(ticks(3)), (std::vector<int>{1}));
    // Numbers beyond the range of int end at its limits instead of wrapping round. The lower limit
    // is written as a difference because 2147483648 does not fit an int literal.
    EXPECT_EQ(AdWorthEventUtils::parseIndexList("99999999999*-99999999999*"),
              (std::vector<int>{2147483647, -2147483647 - 1}));
}

TEST_F(ConversionEventsTest, TheTickNeedsANetworkAndAnInstallFromTheEventsStartVersion) {
    // The two definitions differ in their keys and in isSendWithGameStart. This lets the test tell
    // the pass at the start, which looks at flagged events, from the tick, which tests both.
    const std::string document = R"({"events": {
        "eventType5": {"start": {"timeKey": 5, "worthKey": 5, "timeIntervalMins": 1, "isSendWithGameStart": true,
                                 "sendFacebook": 3},
                       "tick": {"timeKey": 6, "worthKey": 6, "timeIntervalMins": 1, "sendFacebook": 4}}}})";
    // An install from version 20 on which the events start with version 30,
    // 2 minutes played and 50 unsent on both keys: no tick, but the start's
    // pass reports the flagged event.
    freshInstall(document, [] {
        java().setAnswer(QuorvidPlatform::kClassPath, "getAppVersion", platform::JavaValue(int32_t(20)));
        // The first version of 20 lies below this 30, which is what keeps the tick from being
        // scheduled.
        store()->setIntegerForKey("QuorvidAppConfig_adSourceFirstSaveVersion_no1", 30);
        // The stored names run one ahead of the worth keys: oldTotal6 holds the unsent worth of
        // key 5, oldTotal7 that of key 6. The checks below read them back by key.
        store()->setFloatForKey("adwdu_213_oldTotal6", 50.f);
        store()->setFloatForKey("adwdu_213_oldTotal7", 50.f);
        store()->setIntegerForKey("isHaveCopyWorthKey0To6", 1);
        playedBefore(120);
    });
    ASSERT_EQ(QuorvidFile::getInstance()->getFirstVersionCode(), 20);
    EXPECT_FALSE(scheduler()->isTickScheduled());
    // The 120 seconds played cover the one-minute interval, and a tenth of the unsent 50 gives the
    // value 5.
    ASSERT_EQ(_startSends.size(), 1u) << "only the flagged event";
    EXPECT_EQ(_startSends[0].index, 3);
    EXPECT_FLOAT_EQ(_startSends[0].value, 5.f);
    EXPECT_TRUE(ticks(30).empty());
    EXPECT_EQ(bookkeeping()->unsendWorth(6), 50.f) << "the unflagged event is never tested";

    // Without a network neither the pass nor the tick does anything.
    java().setAnswer(QuorvidPlatform::kClassPath, "isNetworkAvailable", platform::JavaValue(false));
    freshInstall(document, [] {
        store()->setIntegerForKey("QuorvidAppConfig_adSourceFirstSaveVersion_no1", 20);
        store()->setFloatForKey("adwdu_213_oldTotal6", 10.f);
        playedBefore(120);
    });
    // The version gate alone decides about scheduling; the network is asked on each tick. That is
    // why the event can fire later without a new start.
    EXPECT_TRUE(scheduler()->isTickScheduled());
    EXPECT_TRUE(_startSends.empty());
    EXPECT_TRUE(ticks(30).empty());
    EXPECT_EQ(bookkeeping()->unsendWorth(5), 10.f) << "nothing was tested";
    java().setAnswer(QuorvidPlatform::kClassPath, "isNetworkAvailable", platform::JavaValue(true));
    // The flagged event is not bound to the start: the worth of 10 was left untouched while
    // offline, and a tenth of it gives the value 1.
    const std::vector<Sent> later = ticks(1);
    ASSERT_EQ(later.size(), 1u) << "the flagged event fires on the first tick with a network";
    EXPECT_EQ(later[0].index, 3);
    EXPECT_FLOAT_EQ(later[0].value, 1.f);
}

TEST_F(ConversionEventsTest, DamagedDocumentsGiveNoEventOrLeaveTheBadDefinitionOut) {
    // Damage is contained at its own level: a bad type or definition costs itself and its
    // neighbours still load, while a broken top level gives no event at all. An empty definition
    // of eventType11 is valid and counts. The huge numbers matter because casting 1e300 straight
    // to int is undefined in C++; those three definitions must load without trouble.
    const struct {
        const char* name;
        std::string text;
        size_t events;
        // Null where the document loads in full and no message is expected.
        const char* logged;
    } cases[] = {
        {"not JSON", "{\"events\": {\"eventType2\": ", 0, "does not parse"},
        {"no events object", R"({"events": [1, 2]})", 0, "no \"events\" object"},
        {"a top level that is no object", "[]", 0, "no \"events\" object"},
        {"a type that is no object", R"({"events": {"eventType2": [1], "eventType11": {"a": {}}}})", 1,
         "type eventType2 is no object"},
        {"a definition that is no object",
         R"({"events": {"eventType11": {"a": 5, "b": {"sendFacebook": 2}}}})", 1,
         "eventType11/a is no object"},
        {"an interval of 0", R"({"events": {"eventType3": {"a": {"timeKey": 1, "timeIntervalMins": 0}}}})", 0,
         "eventType3/a is left out"},
        {"no worth threshold", R"({"events": {"eventType4": {"a": {"worthKey": 1}}}})", 0,
         "eventType4/a is left out"},
        {"a one-shot name of the wrong type reads as none", R"({"events": {"eventType2": {"a": {"eventName": 7}}}})",
         1, nullptr},
        {"huge and wrongly typed numbers",
         R"({"events": {"eventType2": {"a": {"eventName": "huge", "playTimeMins": 1e300, "showInterstitialAd": "x",
             "sendFacebook": -1e300, "sendFirebase": 1e300, "sendPurchase": 1e300}},
             "eventType3": {"b": {"timeKey": 1e300, "timeIntervalMins": 1e300, "timeLimitHour": -1e300}},
             "eventType10": {"c": {"eventName": "days", "loginDay": 1e300, "playTimeMins": -1e300}}}})",
         3, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Created ahead of the start so that the messages written while loading are caught.
        engine::LogCapture log;
        freshInstall(c.text);
        EXPECT_EQ(scheduler()->getEvents().size(), c.events);
        if (c.logged) {
            bool found = false;
            for (const std::string& line : log.lines())
                found = found || line.find(c.logged) != std::string::npos;
            EXPECT_TRUE(found) << "no log line with: " << c.logged;
        }
        // The tick copes with whatever was loaded.
        for (const Sent& s : ticks(5)) EXPECT_GE(s.index, 0);
    }
    // A document past the size limit is not read.
    engine::LogCapture log;
    // A single byte past the limit, all spaces, so the size is what gets it refused; the message
    // looked for below tells this from a parse failure.
    freshInstall(std::string(AdWorthEventUtils::kMaxDocumentBytes + 1, ' '));
    EXPECT_TRUE(scheduler()->getEvents().empty());
    bool refused = false;
    for (const std::string& line : log.lines()) refused = refused || line.find("past") != std::string::npos;
    EXPECT_TRUE(refused);
}

TEST_F(ConversionEventsTest, TheShippedDocumentLoadsWhole) {
    // The fixture's start read the packaged sample data.
    std::vector<std::string> types;
    for (const ad::AdWorthEvent* event : scheduler()->getEvents()) types.push_back(event->getEventType());
    // The types come in the byte order of their names, so eventType11 stands before eventType2.
    // Among events that fire on one tick, this order decides which enters the queue first.
    EXPECT_EQ(types, (std::vector<std::string>{"eventType11", "eventType2", "eventType5", "eventType6",
                                               "eventType8"}));
    EXPECT_TRUE(scheduler()->isTickScheduled());
}

TEST_F(ConversionEventsTest, TypeNamesAndServerToServerNamesMatchExactly) {
    EXPECT_EQ(ad::hash_(""), 14695981039346656037ULL);
    EXPECT_EQ(ad::hash_("a"), 0xaf63dc4c8601ec8cULL);
    // A byte past 0x7f is widened as a signed char.
    EXPECT_NE(ad::hash_("\xe9"), ad::hash_("\x69"));
    const struct {
        const char* name;
        int type;
    } names[] = {{"FIRST_OPEN", 1},
                 {"IN_APP_PURCHASE", 2},
                 {"VIEW_ITEM_LIST", 3},
                 {"VIEW_ITEM", 4},
                 {"ADD_TO_CART", 5},
                 {"SESSION_START", 6},
                 {"VIEW_SEARCH_RESULTS", 7},
                 {"ECOMMERCE_PURCHASE", 8},
                 {"CUSTOM", 9},
                 {"view_item", 0},
                 {"", 0}};
    // The match is on the whole name and on its case: VIEW_ITEM is not taken for VIEW_ITEM_LIST
    // although it begins it, and view_item gives 0, as does an empty name.
    for (const auto& n : names) EXPECT_EQ(ad::AdWorthEvent::_changeToS2SEventType(n.name), n.type) << n.name;
    // "sendPurchase" wins over "sendGoogleValue"; nothing fills the Facebook value.
    const ad::needSendPlatform send(
        ad::AdWorthEventDefinition{{"sendGoogleValue", 1.5}, {"sendPurchase", 2.5}, {"sendFacebook", 4}});
    EXPECT_EQ(send.sendGoogleValue, 2.5f);
    EXPECT_EQ(send.sendFacebook, 4);
    // A platform number absent from the definition reads as -1, which keeps it apart from a number
    // that was given.
    EXPECT_EQ(send.sendFirebase, -1);
    EXPECT_EQ(send.sendFacebookValue, 0.f);
}

}  // namespace
