// The SDK's start in its fixed order, its play-time accounting over trips to
// the background and level events under stepped time, the shot line, and
// the ad configuration fetched from the ads-account gateway.
#include <climits>
#include <string>
#include <vector>

#include "GatewayTestSupport.h"
#include "QuorvidAd/AdUtils.h"
#include "QuorvidFile.h"
#include "QuorvidSdk.h"
#include "QuorvidServerConfig.h"
#include "QuorvidUserData.h"
#include "SdkServiceHooks.h"
#include "Tool/QuorvidTool.h"
#include "UrlEncodeHelper.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/platform/FileUtils.h"
#include "gtuser2/UserBehaviorData.h"
#include "platform/NativeCallbacks.h"

namespace {

class QuorvidSdkTest : public SdkTestFixture {
protected:
    static constexpr double kStart = 1798452000.0;

    void SetUp() override {
        SdkTestFixture::SetUp();
        engine::Director::resetForTest();
        engine::Clock::resetForTest();
        engine::Clock::getInstance().setUnixTimeForTest(kStart);
        platform::NativeCallbacks::resetForTest();
        platform::NativeCallbacks::bindToEngineThread();
        engine::FileUtils::getInstance()->setPackagedAssetsFolder(TEST_BUILD_DIR "/data");
        answer("getPackageName", platform::JavaValue(std::string("game.test")));
        answer("getAppVersion", platform::JavaValue(int32_t(12)));
    }
    void TearDown() override {
        SdkServiceHooks::resetForTest();
        platform::NativeCallbacks::resetForTest();
        engine::Director::resetForTest();
        engine::Clock::resetForTest();
        SdkTestFixture::TearDown();
    }
    static QuorvidSdk* sdk() { return QuorvidSdk::getInstance(); }
    static QuorvidFile* file() { return QuorvidFile::getInstance(); }
    static void advance(double seconds) {
        engine::Clock& clock = engine::Clock::getInstance();
        clock.setUnixTimeForTest(clock.unixTime() + seconds);
    }
    // The hooks of the services not in this room, each noting its name in calls.
    void recordHooks() {
        SdkServiceHooks& h = SdkServiceHooks::get();
        auto note = [this](const char* name) { return [this, name] { calls.emplace_back(name); }; };
        h.playTimeMonitorStart = note("monitor");
        h.adWorthStart = note("adWorth");
        h.retainedInit = note("retainedInit");
        h.retainedSetGroup = [this](int g) { calls.push_back("retainedGroup " + std::to_string(g)); };
        h.readEcpmFromServer = note("ecpm");
        h.retainedSetLevelType = [this](int t) { calls.push_back("levelType " + std::to_string(t)); };
        h.sendUserInfo = note("userInfo");
        h.sendGameOutInfo = [this](bool first) { calls.push_back(first ? "gameOut first" : "gameOut"); };
        h.retainedOnResume = note("retainedResume");
        h.sendTotalWorthForEventByGame = note("totalWorth");
        h.playTimeMonitorSave = note("monitorSave");
        h.behaviorLevelStart = note("behaviorLevelStart");
        h.sendPlayLevelInfo = note("playLevelInfo");
    }
    std::vector<std::string> calls;
};

TEST_F(QuorvidSdkTest, TheStartRunsItsStepsInTheirOrderWithTheFirstLaunchFactsBeforeTheTrackers) {
    recordHooks();
    // Only the ad configuration's gateway: the level-0 start's usage report
    // asks the retention gateway too.
    ScriptedGateway gateway({Gateway::AdsAccount});
    gateway.script({{500, "down"}, {500, "down"}, {500, "down"}});
    // A level type and a group that differ, so each hook shows which it was given.
    sdk()->init(nullptr, 18, 5);
    const std::vector<std::string> expected = {
        "AdTimeCountUtils::setInGameTimeStart",
        "QuorvidAppConfig::getInstance",
        "QuorvidServerConfig::init",
        "QuorvidPlatform::setGameLaunchFinished",
        "QuorvidLanguage::init",
        "QuorvidFile::firstLaunchFacts",
        "QuorvidUserData::setCurLoginGameTimeSec",
        "GameTimeDataMonitor::getInstance",
        "AdWorth::start",
        "QuorvidRetained::init",
        "GTUser::setup",
        "AdSourceUtils::requestAllSource",
        "QuorvidRetained::setGroup1_10",
        "AdUtils::init",
        "AdWorthUtils::readEcpmFromServer",
        "QuorvidLevelStatistics::statistics_levelStart",
        "QuorvidPlatform::setReturnLevelType",
        "QuorvidTool::setStartTime",
        "UserBehaviorData::sendUserInfo",
        "ZuvGoogleAnalytics::getInstance",
        "QuorvidSdk::requestConfigDataFromServer",
        "QuorvidRetained::applicationOnResume",
        "UnityEventManager::SendSessionEvent",
        "UnityEventManager::scanUnityEventRevenue",
        "AdWorthEventUtils::sendTotalWorthForEventByGame",
    };
    EXPECT_EQ(sdk()->getStartLog(), expected);
    // The services' hooks in their steps' order; the first launch reports a level-0 start.
    const std::vector<std::string> hooks = {"monitor",          "adWorth",      "retainedInit",  "retainedGroup 5",
                                            "monitorSave",      "behaviorLevelStart", "playLevelInfo",
                                            "levelType 18",     "userInfo",     "gameOut first", "retainedResume",
                                            "totalWorth"};
    std::vector<std::string> withoutEcpm;
    for (const std::string& c : calls)
        if (c != "ecpm") withoutEcpm.push_back(c);
    EXPECT_EQ(withoutEcpm, hooks);
    EXPECT_EQ(file()->getLoginGameNum(), 1);
    EXPECT_NE(file()->getFirstLaunchMin(), 0);
    EXPECT_EQ(file()->getFirstLaunchSec(), static_cast<int>(kStart));
    EXPECT_EQ(file()->getPlayNumForLevel(0), 1) << "the first launch's level-0 start";
    EXPECT_EQ(QuorvidUserData::getInstance()->getCurLoginGameTimeSec(), static_cast<int>(kStart));
    EXPECT_FALSE(sdk()->isInBackground());
    ASSERT_TRUE(waitForReplies());
    for (int i = 0; i < 3; ++i) {
        for (int s = 0; s < 6; ++s) engine::Director::getInstance()->stepFrame(1.f);
        ASSERT_TRUE(waitForReplies());
    }
    EXPECT_EQ(gateway.hits(), 2u) << "one retry 5 seconds later, then no more";

    // A later launch: no level-0 start, the count goes on.
    relaunch();
    sdk()->init(nullptr, 18, 18);
    EXPECT_EQ(file()->getLoginGameNum(), 2);
    EXPECT_EQ(file()->getPlayNumForLevel(0), 1);
}

TEST_F(QuorvidSdkTest, PlayTimeIsSummedOverForegroundStretchesAndLevelsOnceEach) {
    sdk()->init(nullptr, 18, 18);
    const int total0 = file()->getGameTotalTimeSec();
    advance(100);
    sdk()->onAppEnterBackground();
    EXPECT_TRUE(sdk()->isInBackground());
    EXPECT_EQ(file()->getGameTotalTimeSec(), total0 + 100);
    advance(500);  // away: not counted
    sdk()->onAppEnterForeground();
    advance(50);
    sdk()->onAppEnterBackground();
    EXPECT_EQ(file()->getGameTotalTimeSec(), total0 + 150) << "the second stretch once";
    sdk()->onAppEnterForeground();

    advance(10);
    sdk()->levelStart(4);
    EXPECT_EQ(file()->getPlayNumForLevel(4), 1);
    advance(30);
    sdk()->levelEnd(4, QuorvidSdk::LevelEnd_Win);
    EXPECT_EQ(file()->getLevelTotalTimeSec(), 30);
    EXPECT_EQ(file()->getGameTotalTimeSec(), total0 + 190);
    advance(20);
    sdk()->onAppEnterBackground();
    EXPECT_EQ(file()->getGameTotalTimeSec(), total0 + 210) << "the level's seconds are not counted twice";
    EXPECT_EQ(QuorvidUserData::getInstance()->getCurPlayGameTimeSec(), 210);

    // A stretch over ten hours counts ten hours; a clock set back counts nothing.
    sdk()->onAppEnterForeground();
    advance(40000);
    sdk()->onAppEnterBackground();
    EXPECT_EQ(file()->getGameTotalTimeSec(), total0 + 210 + QuorvidSdk::kMaxPlaySliceSec);
    sdk()->onAppEnterForeground();
    advance(-300);
    sdk()->onAppEnterBackground();
    EXPECT_EQ(file()->getGameTotalTimeSec(), total0 + 210 + QuorvidSdk::kMaxPlaySliceSec);
}

// A device clock set back during a level gives it no negative seconds: not in
// the level total, nor in the behaviour report at the shot start or the end.
TEST_F(QuorvidSdkTest, ALevelPlayedWhileTheClockIsSetBackCountsNoSeconds) {
    sdk()->init(nullptr, 18, 18);
    sdk()->levelStart(4);
    advance(20);
    sdk()->levelEnd(4, QuorvidSdk::LevelEnd_Win);
    const int total = file()->getLevelTotalTimeSec();
    EXPECT_EQ(total, 20);
    UserBehaviorData* behaviour = UserBehaviorData::getInstance();
    sdk()->levelStart(5);
    advance(-600);
    sdk()->levelShootStart();
    EXPECT_EQ(behaviour->getCurPlayLevelTimeSec(), 0) << "at the shot start";
    sdk()->levelEnd(5, QuorvidSdk::LevelEnd_Win);
    EXPECT_EQ(file()->getLevelTotalTimeSec(), total);
    EXPECT_EQ(behaviour->getCurPlayLevelTimeSec(), 0) << "in the level's end report";
}

TEST_F(QuorvidSdkTest, ATripAwayCausedByAnInterstitialSendsNoAnalyticsPauseOrResume) {
    sdk()->init(nullptr, 18, 18);
    auto sessionEvents = [] {
        int n = 0;
        for (const auto& call : javaSide().callsTo("SendGoogleAnalyticsEventLog"))
            if (call.args.at(0).asInt() == 9 || call.args.at(0).asInt() == 10) ++n;
        return n;
    };
    const int before = sessionEvents();
    ad::AdUtils::setAdShowing(true);
    sdk()->onAppEnterBackground();
    sdk()->onAppEnterForeground();
    EXPECT_EQ(sessionEvents(), before);
    ad::AdUtils::setAdShowing(false);
    sdk()->onAppEnterBackground();
    sdk()->onAppEnterForeground();
    EXPECT_EQ(sessionEvents(), before + 2);
}

TEST_F(QuorvidSdkTest, TheShotLineJoinsTheShotsOfALevel) {
    SdkShotFacts first;
    first.shot = 1;
    first.moveTimes = "120,80,";
    first.minX = 10, first.minY = 20, first.maxX = 300, first.maxY = 400;
    first.swaps = 1, first.collisions = 2, first.pops = 3, first.drops = 4, first.consecutive = 5;
    EXPECT_EQ(QuorvidSdk::shotLine(first, 900), "1,900,120,80@10,20,300,400,1,2,3,4,5");
    SdkShotFacts second = first;
    second.shot = 2;
    second.moveTimes.clear();
    EXPECT_EQ(QuorvidSdk::shotLine(second, 5), ",2,5,@10,20,300,400,1,2,3,4,5");
}

TEST_F(QuorvidSdkTest, TheAdConfigurationRequestAndItsReplyFromTheLoopbackGateway) {
    // Only the ads account reaches the script: the retention tracker's date request would race it.
    ScriptedGateway gateway({Gateway::AdsAccount});
    const std::string document =
        R"({"ad":{"global":{"showGap":9}},"parameters":"{\"GV\":1}"})";
    const std::string reply = json11::Json(json11::Json::object{
        {"data", json11::Json::object{{"adJson", QuorvidTool::getInstance()->encrypt(document)},
                                      {"adVersion", "7"}}}}).dump();
    gateway.script({{200, reply}});
    sdk()->init(nullptr, 18, 18);
    ASSERT_TRUE(waitForReplies());
    ASSERT_EQ(gateway.hits(), 1u);
    const std::string request = QuorvidSdk::adConfigRequest(12, 0, "game.test", file()->getRandomUUID());
    EXPECT_EQ(request, R"({"sdkVersion":"2","appVersion":"12","adVersion":"0","packname":"game.test","uid":")" +
                           file()->getRandomUUID() + "\"}");
    EXPECT_EQ(gateway.received()[0].target,
              "/adsaccount/www/gateway.php?act=105&data=" + UrlEncodeHelper::url_encode(request));
    EXPECT_EQ(file()->getServerConfigAdVersion(), 7);
    std::string error;
    const json11::Json stored = json11::Json::parse(QuorvidServerConfig::getInstance()->getServerConfig(), error);
    EXPECT_EQ(stored["ad"]["global"]["showGap"].int_value(), 9) << "stored for the next start";
    EXPECT_EQ(QuorvidServerConfig::getInstance()->getParametersForKey("GV"), "") << "GV is a number";

    // A quote in the package name stays inside its JSON string.
    const json11::Json quoted = json11::Json::parse(QuorvidSdk::adConfigRequest(1, 2, "a\"b", "u"), error);
    EXPECT_TRUE(error.empty()) << error;
    EXPECT_EQ(quoted["packname"].string_value(), "a\"b");
}

TEST_F(QuorvidSdkTest, AdConfigurationRepliesThatFailChangeNothingStored) {
    file()->setServerConfigAdVersion(3);
    QuorvidServerConfig::getInstance()->setServerConfig(R"({"ad":{"kept":1}})");
    auto scrambled = [](const std::string& text) { return QuorvidTool::getInstance()->encrypt(text); };
    struct Case {
        const char* what;
        std::string reply;
        int version;      // stored after it
        bool keptConfig;  // the stored configuration unchanged
    };
    const Case cases[] = {
        {"a failed request", "NETWORK_FAIL", 3, true},
        {"no data", R"({"status":1})", 3, true},
        {"no adJson", R"({"data":{"adVersion":"9"}})", 3, true},
        {"adJson not a document", R"({"data":{"adJson":")" + scrambled("not json") + R"(","adVersion":"9"}})",
         3, true},
        {"a document without ad still sets the version",
         R"({"data":{"adJson":")" + scrambled(R"({"x":1})") + R"(","adVersion":"9"}})", 9, true},
        {"a version written as a number stores 0",
         R"({"data":{"adJson":")" + scrambled(R"({"x":1})") + R"(","adVersion":9}})", 0, true},
        {"a version that is not a number stores 0",
         R"({"data":{"adJson":")" + scrambled(R"({"x":1})") + R"(","adVersion":"v2"}})", 0, true},
        {"a version too large for an int is held at the largest",
         R"({"data":{"adJson":")" + scrambled(R"({"x":1})") + R"(","adVersion":"4294967303"}})", INT_MAX,
         true},
        {"a version too small for an int is held at the smallest",
         R"({"data":{"adJson":")" + scrambled(R"({"x":1})") + R"(","adVersion":"-4294967303"}})", INT_MIN,
         true},
        {"a version past every integer is held at the largest",
         R"({"data":{"adJson":")" + scrambled(R"({"x":1})") + R"(","adVersion":"99999999999999999999999"}})",
         INT_MAX, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        file()->setServerConfigAdVersion(3);
        QuorvidSdk::onAdConfigReply(c.reply);
        EXPECT_EQ(file()->getServerConfigAdVersion(), c.version);
        EXPECT_EQ(QuorvidServerConfig::getInstance()->getServerConfig(), R"({"ad":{"kept":1}})");
    }
}

}  // namespace
