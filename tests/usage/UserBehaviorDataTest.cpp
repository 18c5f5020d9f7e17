// The user-behaviour telemetry as the launch drives it: the SDK start, the
// level statistics' level events, the SDK's shot hooks and the trip to the
// background. Silent while its switch is off; once on, the three scrambled
// reports reach the "other" gateway (a loopback server here) with the values
// kept, the device texts until a reply acknowledges them, the launch report
// only for a player still in the first levels.
#include <limits>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "QuorvidSdk.h"
#include "QuorvidUserData.h"
#include "Tool/QuorvidTool.h"
#include "UsageTestSupport.h"
#include "engine/network/HttpClient.h"
#include "gtuser2/QuorvidLevelStatistics.h"
#include "gtuser2/UserBehaviorData.h"
#include "json11/json11.h"
#include "sdk/GatewayTestSupport.h"

namespace {

// The start of a report's request target. Three digits of act number, "&data=", the scrambled text
// and the test suffix follow, and reports() cuts the target apart by those lengths.
constexpr const char* kGatewayPath = "/other/www/wwwroot/gateway.php?act=";
constexpr const char* kTestSuffix = "&test=1";
// reports() uses the first and last of these as the bounds of a range, so they have to stay
// consecutive and in this order.
constexpr int kUserInfo = 501, kGameOutInfo = 502, kPlayLevelInfo = 503;

// One received report with its text already unscrambled. value() parses anew on each call and
// drops the error, so a broken text reads as a null value whose fields come back empty or zero.
struct Report {
    int act = 0;
    std::string json;
    json11::Json value() const {
        std::string error;
        return json11::Json::parse(json, error);
    }
};

class UserBehaviorDataTest : public UsageTestFixture {
protected:
    // The first launch happens 09:00 UTC of the fixture's day.
    static constexpr int64_t kFirstLaunch = kDayStart + 9 * 3600;
    // Passed to init as both level type and group, and to the level statistics as well, so the
    // level type matches until a case sets another.
    static constexpr int kGroup = 4;

    void SetUp() override {
        UsageTestFixture::SetUp();
        const std::pair<const char*, const char*> texts[] = {
            {"getPackageName", "game pkg"}, {"getDeviceName", "Phone X"}, {"getDeviceResolution", "720*1280"},
            {"getAndroidVersion", "11"},    {"getCountryCode", "DE"},
        };
        for (const auto& [method, text] : texts)
            java().setAnswer(QuorvidPlatform::kClassPath, method, platform::JavaValue(std::string(text)));
        // Shows up as firstVersion in the user info.
        java().setAnswer(QuorvidPlatform::kClassPath, "getAppVersion", platform::JavaValue(int32_t{37}));
        QuorvidPlatform::setStringForKey("RandomUUID", "uuid-1");
        _gateway = std::make_unique<ScriptedGateway>(std::vector<Gateway>{Gateway::Other});
        // The base SetUp left the clock at midnight. Nine hours later it reads 1798416000 + 32400
        // = 1798448400, the createTime the reports are checked against.
        setClock(kFirstLaunch);
    }
    // The HTTP client is reset while the loopback server still stands, and the server goes before
    // the base fixture is taken down.
    void TearDown() override {
        engine::HttpClient::resetForTest();
        _gateway.reset();
        UsageTestFixture::TearDown();
    }

    static QuorvidSdk* sdk() { return QuorvidSdk::getInstance(); }
    static UserBehaviorData* behavior() { return UserBehaviorData::getInstance(); }
    static QuorvidLevelStatistics* levels() { return QuorvidLevelStatistics::getInstance(); }

    // The launch's SDK start with the switch as given; the clock stays where the test put it.
    void start(bool switchOn) {
        // The addresses and the switch must both be set before init, because init itself already
        // sends the first reports.
        _gateway->pointAddresses();
        sdk()->setIsUserBehaviorData(switchOn);
        sdk()->init(nullptr, kGroup, kGroup);
        settle();
    }
    static void settle() { ASSERT_TRUE(waitForReplies()); }
    // The telemetry's reports the gateway received, unscrambled, in arrival order.
    std::vector<Report> reports() const {
        std::vector<Report> out;
        for (const ReceivedRequest& r : _gateway->received()) {
            // The gateway also receives requests that are not telemetry; those are passed over
            // here by path and below by act number.
            if (r.target.rfind(kGatewayPath, 0) != 0) continue;
            const std::string rest = r.target.substr(std::string(kGatewayPath).size());
            const int act = std::atoi(rest.substr(0, 3).c_str());
            if (act < kUserInfo || act > kPlayLevelInfo) continue;
            EXPECT_EQ(rest.substr(3, 6), "&data=") << r.target;
            const std::string suffix(kTestSuffix);
            EXPECT_GE(rest.size(), 9 + suffix.size());
            EXPECT_EQ(rest.substr(rest.size() - suffix.size()), suffix) << r.target;
            // The 9 skipped characters are the three digits of the act number and the six of
            // "&data=".
            const std::string data = rest.substr(9, rest.size() - 9 - suffix.size());
            out.push_back({act, QuorvidTool::getInstance()->decrypt(data)});
        }
        return out;
    }
    // Keeps arrival order, so index n is the nth report of that act. The gateway outlives
    // relaunch(), so reports from earlier launches in the same test are counted too.
    std::vector<Report> reportsOf(int act) const {
        std::vector<Report> out;
        for (const Report& r : reports())
            if (r.act == act) out.push_back(r);
        return out;
    }
    // A level started as the game scene starts it, the SDK's level current.
    static void startLevel(int level) {
        // The current level is set before the statistics start the level, as the level start works
        // with both.
        QuorvidUserData::getInstance()->setCurLevel(level);
        levels()->statistics_levelStart(kGroup, level);
    }
    // One shot through the SDK's shot hooks, with its touches and swaps.
    static void shot(const std::vector<engine::Vec2>& touches, int swaps) {
        sdk()->levelShootStart();
        for (const engine::Vec2& touch : touches) behavior()->setCurAreaVec2(touch);
        for (int i = 0; i < swaps; ++i) behavior()->addCurClickSwapNum();
        sdk()->levelShootEnd();
    }

    std::unique_ptr<ScriptedGateway> _gateway;
};

// With the switch off the shot step and star setters leave their values at zero, but the level
// start and end still maintain the game state and the play time. The direct send calls further
// down must stay silent too, not just the hooks.
TEST_F(UserBehaviorDataTest, WhileTheSwitchIsOffNothingLeavesAndOnlyTheLevelValuesChange) {
    start(false);
    behavior()->addCurShootStepNum();
    behavior()->setCurLevelStar(3);
    behavior()->setCurGameState(UserBehaviorData::GameState_Won);
    startLevel(2);
    EXPECT_EQ(behavior()->getCurShootStepNum(), 0);
    EXPECT_EQ(behavior()->getCurLevelStar(), 0);
    EXPECT_EQ(behavior()->getCurGameState(), UserBehaviorData::GameState_Playing);
    EXPECT_EQ(behavior()->getCurAreaMinVec2().x, UserBehaviorData::kAreaResetMin);
    // 42 frames of one second each, which the level end below turns into a play time of 42.
    step(42);
    levels()->statistics_levelFail(kGroup, 2, 0, 0, "");
    EXPECT_EQ(behavior()->getCurPlayLevelTimeSec(), 42);
    EXPECT_EQ(behavior()->getCurGameState(), UserBehaviorData::GameState_Failed);
    sdk()->onAppEnterBackground();
    behavior()->sendUserInfo();
    behavior()->sendGameOutInfo(true);
    behavior()->sendGameOutInfo(false);
    behavior()->sendPlayLevelInfo();
    settle();
    EXPECT_TRUE(reports().empty());
    EXPECT_EQ(behavior()->levelInfoEntryCount(), 0u) << "no report asked for a level's shot texts";
    EXPECT_FALSE(behavior()->isGameOutTracking());
}

// The first launch also runs a level 0, whose report arrives ahead of the user info and the launch
// report. That is why the second scripted reply is the one answering the user info.
TEST_F(UserBehaviorDataTest, TheStartSendsTheUserAndLaunchReportsUntilTheDeviceTextsAreAcknowledged) {
    // The first launch's level 0 report, then the user info (refused) and the launch report.
    _gateway->script({{200, R"({"status":1})"}, {200, R"({"status":"1"})"}, {200, R"({"status":1})"}});
    start(true);
    const std::vector<Report> first = reports();
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0].act, kPlayLevelInfo);
    // The language depends on the host running the test, so the expected text is put together
    // around it.
    const std::string language = QuorvidTool::getInstance()->getCurrentLanguageCode();
    const std::string userInfo = "{\"createTime\": 1798448400, \"deviceInfo\": \"Phone X,720*1280,11," +
                                 language +
                                 ",DE\", \"firstVersion\": 37, \"packname\": \"game pkg\", \"usInfo\": "
                                 "\"1798448400,1,0,0,0,0,0\", \"uuid\": \"uuid-1\"}";
    ASSERT_EQ(first[1].act, kUserInfo);
    // The whole text is compared, so key order counts too. In usInfo come the current time, the
    // launch count, the seconds since the first launch and the seconds of use; the last two fields
    // are the highest level and the second-day flag.
    EXPECT_EQ(first[1].json, userInfo);
    ASSERT_EQ(first[2].act, kGameOutInfo);
    // The leading -1 in loginInfo means the start button has not been pressed yet.
    EXPECT_EQ(first[2].json,
              "{\"createTime\": 1798448400, \"loginId\": 1, \"loginInfo\": \"-1,0,0,0,0\", \"packname\": "
              "\"game pkg\", \"uuid\": \"uuid-1\"}");
    EXPECT_FALSE(QuorvidFile::getInstance()->isDeviceInfoSendFinished())
        << "a text status acknowledges nothing";

    // The trip away sends all three; its accepted user info acknowledges the device texts.
    step(30);
    behavior()->setStartButtonTimeMsec(1500);
    // All three replies accept, so the check does not depend on the order in which the reports
    // arrive.
    _gateway->script({{200, R"({"status":1})"}, {200, R"({"status":1})"}, {200, R"({"status":1})"}});
    sdk()->onAppEnterBackground();
    settle();
    const std::vector<Report> users = reportsOf(kUserInfo);
    ASSERT_EQ(users.size(), 2u);
    EXPECT_EQ(users[1].value()["deviceInfo"].string_value(), first[1].value()["deviceInfo"].string_value());
    // 30 seconds on, the time has moved from 1798448400 to 1798448430, and both the age of the
    // installation and the use time are 30.
    EXPECT_EQ(users[1].value()["usInfo"].string_value(), "1798448430,1,30,30,0,0,0");
    ASSERT_EQ(reportsOf(kGameOutInfo).size(), 2u);
    EXPECT_EQ(reportsOf(kGameOutInfo)[1].value()["loginInfo"].string_value(), "1500,0,0,0,30");
    EXPECT_EQ(reportsOf(kPlayLevelInfo).size(), 2u) << "level 0 of the first launch still runs";
    EXPECT_TRUE(QuorvidFile::getInstance()->isDeviceInfoSendFinished());

    // Acknowledged for good: the next launch's user info carries no device texts.
    relaunch();
    setClock(kFirstLaunch + 3600);
    start(true);
    const std::vector<Report> later = reportsOf(kUserInfo);
    // Two user infos from the first launch plus one from this launch.
    ASSERT_EQ(later.size(), 3u);
    EXPECT_TRUE(later[2].value()["deviceInfo"].is_null()) << later[2].json;
    // The second launch is 3600 seconds after the first, but only the 30 seconds spent in the game
    // count as use.
    EXPECT_EQ(later[2].value()["usInfo"].string_value(), "1798452000,2,3600,30,0,0,0");
}

// A reply with status 0 and a failed transfer differ: the first is an answer that acknowledges
// nothing, the second is sent once more. In both cases the device texts stay due.
TEST_F(UserBehaviorDataTest, AFailedTransferIsRetriedOnceAndTheDeviceTextsGoAgain) {
    _gateway->script(std::vector<ScriptedReply>(3, {200, R"({"status":0})"}));
    start(true);
    EXPECT_FALSE(QuorvidFile::getInstance()->isDeviceInfoSendFinished()) << "status 0 acknowledges nothing";
    const size_t before = reportsOf(kUserInfo).size();
    // One failure for the report and one for its retry.
    _gateway->script({{500, ""}, {500, ""}});
    behavior()->sendUserInfo();
    settle();
    step(5);
    settle();
    // More engine time gives a third attempt the chance to appear, which the count below rules
    // out.
    step(10);
    settle();
    EXPECT_EQ(reportsOf(kUserInfo).size(), before + 2) << "the report and one retry, then dropped";
    // With the scripted failures used up, this send is accepted. It still carries the device
    // texts, as nothing had acknowledged them before.
    behavior()->sendUserInfo();
    settle();
    ASSERT_EQ(reportsOf(kUserInfo).size(), before + 3);
    EXPECT_FALSE(reportsOf(kUserInfo).back().value()["deviceInfo"].is_null());
    EXPECT_TRUE(QuorvidFile::getInstance()->isDeviceInfoSendFinished());
}

TEST_F(UserBehaviorDataTest, APlayerPastLevelTenGetsNoLaunchReportsInThisLaunch) {
    // Has to be stored before the start, since the launch report is decided there. Level 11 then
    // also appears as the sixth usInfo field.
    QuorvidFile::getInstance()->setMaxLevel(11);
    start(true);
    sdk()->onAppEnterBackground();
    settle();
    EXPECT_TRUE(reportsOf(kGameOutInfo).empty());
    EXPECT_FALSE(behavior()->isGameOutTracking());
    EXPECT_EQ(reportsOf(kUserInfo).size(), 2u) << "the user info still goes at the start and the trip away";
    EXPECT_EQ(reportsOf(kUserInfo)[0].value()["usInfo"].string_value(), "1798448400,1,0,0,0,11,0");
}

// A level's text is its shots, an @, and then the result fields. Each play is numbered and gathers
// its own shots, so replaying a level must not mix them.
TEST_F(UserBehaviorDataTest, EachPlayOfALevelReportsItsOwnShotTextsAndResult) {
    start(true);
    const size_t startReports = reports().size();
    startLevel(3);
    // A single touch is both corners of the area, and fractions are cut off: 120.5 and 300.9 give
    // 120,300,120,300.
    shot({{120.5f, 300.9f}}, 0);
    // The two touches give the corners 20,700 and 50,900, smallest x and y first, followed by the
    // 2 swaps.
    shot({{50.f, 700.f}, {20.7f, 900.2f}}, 2);
    step(25);
    levels()->statistics_levelFail(kGroup, 3, 0, 0, "");
    settle();

    std::vector<Report> levelReports = reportsOf(kPlayLevelInfo);
    ASSERT_EQ(levelReports.size(), 3u) << "level 0 of the first launch, the start and the end of level 3";
    const json11::Json atStart = levelReports[1].value();
    EXPECT_EQ(atStart["lvId"].int_value(), 3);
    EXPECT_EQ(atStart["playId"].int_value(), 1);
    // At the start there is no shot text before the @ and the result fields are all zero.
    EXPECT_EQ(atStart["lvInfo"].string_value(), "@0,0,0,0,0");
    EXPECT_EQ(atStart["createTime"].int_value(), 1798448400);
    EXPECT_EQ(atStart["loginId"].int_value(), 1);
    EXPECT_EQ(atStart["uuid"].string_value(), "uuid-1");
    EXPECT_EQ(atStart["packname"].string_value(), "game pkg");
    const std::string ended = levelReports[2].value()["lvInfo"].string_value();
    // The \d+ parts are times the test does not pin. After the last @, the 2 is the failed result,
    // not the number of shots, as the one-shot play below ends in 2 as well; 25 is the seconds
    // played.
    EXPECT_TRUE(std::regex_match(
        ended, std::regex(R"(1,\d+,@120,300,120,300,0,0,0,0,0,2,\d+,@20,700,50,900,2,0,0,0,0@2,25,0,0,0)")))
        << ended;
    // The level end also sends the user info and the launch report.
    EXPECT_EQ(reports().size(), startReports + 4);

    startLevel(3);
    // Without a touch the area keeps its reset values, a minimum of 10000,10000 and a maximum of
    // 0,0, and these go into the text as they are.
    shot({}, 0);
    levels()->statistics_levelFail(kGroup, 3, 0, 0, "");
    settle();
    levelReports = reportsOf(kPlayLevelInfo);
    ASSERT_EQ(levelReports.size(), 5u);
    EXPECT_EQ(levelReports[4].value()["playId"].int_value(), 2);
    const std::string second = levelReports[4].value()["lvInfo"].string_value();
    EXPECT_TRUE(std::regex_match(second, std::regex(R"(1,\d+,@10000,10000,0,0,0,0,0,0,0@2,0,0,0,0)")))
        << second;
    // The stored shots of play 1 equal the part of its report before the result. The closing @ is
    // added when the entry is read.
    EXPECT_EQ(behavior()->getLevelInfoForShootStep(3, 1), ended.substr(0, ended.find("@2,25")) + "@")
        << "the first play keeps its texts";
}

// The two limits differ in reach. A level above ten loses just its own report, while a level type
// other than the expected one silences the user info and the trip to the background as well.
TEST_F(UserBehaviorDataTest, LevelsAboveTenAndOtherLevelTypesSendNoLevelReport) {
    start(true);
    const size_t levelReports = reportsOf(kPlayLevelInfo).size();
    const size_t userReports = reportsOf(kUserInfo).size();
    startLevel(11);
    levels()->statistics_levelFail(kGroup, 11, 0, 0, "");
    settle();
    EXPECT_EQ(reportsOf(kPlayLevelInfo).size(), levelReports);
    EXPECT_EQ(reportsOf(kUserInfo).size(), userReports + 1) << "the user info still goes at the end";

    behavior()->setGameLevelType(5);
    // Counted after the type change, so anything sent from here on would show.
    const size_t all = reports().size();
    startLevel(4);
    levels()->statistics_levelFail(kGroup, 4, 0, 0, "");
    sdk()->onAppEnterBackground();
    settle();
    EXPECT_EQ(reports().size(), all);
}

// The flag is decided by UTC calendar days, not by 24-hour spans. From a 09:00 launch, 14 hours on
// is 23:00 the same day and stays open at -2; 16 hours on is 01:00 the next day and gives 1. A
// first return after 40 hours falls two days on and gives 0. Later launches keep what was stored.
TEST_F(UserBehaviorDataTest, TheSecondDayFlagIsDecidedOnceOffTheFirstCalendarDay) {
    // Two installations, first launched 09:00 UTC; each later launch's flag
    // in the user info and the value stored after it.
    struct Launch {
        const char* what;
        int64_t hoursAfter;
        int flag;
        int stored;
    };
    const std::vector<std::vector<Launch>> installs = {
        {
            {"later the same UTC day", 14, 0, -2},
            {"the next UTC day, under 24 hours on", 16, 1, 1},
            {"two days on, already decided", 60, 1, 1},
        },
        {
            {"first back two UTC days on", 40, 0, 0},
            {"the day after that", 64, 0, 0},
        },
    };
    for (const std::vector<Launch>& launches : installs) {
        relaunch();
        setClock(kFirstLaunch);
        // The stores survive relaunch(), so the first installation's decision has to be put back
        // to undecided, and its first launch time written anew, for the second one.
        QuorvidPlatform::setIntForKey("Is2DayLoginUser", -2);
        QuorvidFile::getInstance()->saveCurTimeToFirstLaunchSec();
        for (const Launch& launch : launches) {
            // Dropping the caches makes each launch take the earlier decision from the store
            // rather than from memory.
            relaunch();
            setClock(kFirstLaunch + launch.hoursAfter * 3600);
            std::string error;
            // The report text is built directly, with no SDK start and nothing sent.
            const std::string usInfo =
                json11::Json::parse(behavior()->userInfoReport(), error)["usInfo"].string_value();
            // The flag is the last usInfo field, the text after the final comma.
            EXPECT_EQ(usInfo.substr(usInfo.rfind(',') + 1), std::to_string(launch.flag)) << launch.what;
            EXPECT_EQ(storedInt("Is2DayLoginUser"), launch.stored) << launch.what;
        }
    }
}

// Calls the setters without an SDK start and reads the values back, partly through the getters and
// partly through the hook that supplies the shot's facts.
TEST_F(UserBehaviorDataTest, TheSettersKeepWhatTheReportsRead) {
    UserBehaviorData* data = behavior();
    data->addClickNumBeforeStartButton();
    data->setStartButtonTimeMsec(800);
    data->setStartButtonTimeMsec(900);
    data->addClickNumBeforeStartButton();
    EXPECT_EQ(data->getSrartButtonTimeMsec(), 800) << "the first press wins";
    EXPECT_EQ(data->getClickNumBeforeStartButton(), 1) << "taps after the press do not count";

    // Each time is appended with its own trailing comma, so the list ends in one.
    data->addCurMoveTimeMsecString(120);
    data->addCurMoveTimeMsecString(45);
    EXPECT_EQ(data->getCurMoveTimeMsecString(), "120,45,");

    // After the reset the first touch sets both corners, so no earlier area can widen this one.
    data->resetCurAreaVer2();
    data->setCurAreaVec2({120.5f, 300.9f});
    EXPECT_EQ(data->getCurAreaMinVec2().x, 120.5f);
    EXPECT_EQ(data->getCurAreaMinVec2().y, 300.9f);
    EXPECT_EQ(data->getCurAreaMaxVec2().x, 120.5f);
    EXPECT_EQ(data->getCurAreaMaxVec2().y, 300.9f);

    // A touch far off any screen is clamped in the shot text, never converted out of range.
    data->setCurAreaVec2({-1e20f, 1e20f});
    const std::optional<SdkShotFacts> facts = SdkServiceHooks::get().behaviorShotFacts();
    ASSERT_TRUE(facts);
    EXPECT_EQ(facts->minX, std::numeric_limits<int>::min());
    EXPECT_EQ(facts->maxY, std::numeric_limits<int>::max());
    EXPECT_EQ(facts->moveTimes, "120,45,");

    // Text for the same level and play is appended as given, with no separator put in: "a" and
    // ",c" become "a,c". Play 2 in between does not disturb it.
    data->addLevelInfoForShootStep(3, 1, "a");
    data->addLevelInfoForShootStep(3, 2, "b");
    data->addLevelInfoForShootStep(3, 1, ",c");
    EXPECT_EQ(data->getLevelInfoForShootStep(3, 1), "a,c@");
    EXPECT_EQ(data->getLevelInfoForShootStep(3, 2), "b@");
    data->addLevelInfoForShootStep(1, 400000, "x");
    EXPECT_EQ(data->getLevelInfoForShootStep(1, 400000), "x@") << "a huge play number keeps its own entry";
}

}  // namespace
