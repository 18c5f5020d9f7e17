// The level statistics: every level event reaching the usage client, the
// SDK's counters and highest level, the ad layer, the ad time counter, the
// smaato price request and the conversion-event bookkeeping; a sampled
// installation posting the exact level record and the play record of a level
// to the level-statistics gateway, the once-only flags set only by an accepted
// reply; an installation that is not sampled posting nothing.
#include <ctime>
#include <string>
#include <vector>

#include "QuorvidAd/layer/AdTimeCountUtils.h"
#include "QuorvidAd/worth/AdWorthEventDataUtils.h"
#include "QuorvidAd/worth/AdWorthRequestController.h"
#include "QuorvidAd/worth/AdWorthUtils.h"
#include "QuorvidUserData.h"
#include "Tool/QuorvidTool.h"
#include "UrlEncodeHelper.h"
#include "gtuser2/GTDataDay.h"
#include "gtuser2/GTDataUser.h"
#include "gtuser2/GTUser.h"
#include "gtuser2/QuorvidLevelStatistics.h"
#include "usage/AdGatewayFixture.h"

namespace {

constexpr const char* kGatewayPath = "/gildrest/selfpush/gameframe/www/wwwroot/gateway.php";

// The scripted gateway backs the level-statistics address alone, so the requests it receives and
// its hit count speak for these posts and not for other reports.
class LevelStatisticsTest : public AdGatewayFixture {
protected:
    LevelStatisticsTest() : AdGatewayFixture(Gateway::LevelStatistics) {}

    static QuorvidLevelStatistics* stats() { return QuorvidLevelStatistics::getInstance(); }
    static QuorvidFile* file() { return QuorvidFile::getInstance(); }
    static gtuser2::GTUser* usage() { return gtuser2::GTUser::getInstance(); }
    static int64_t now() { return QuorvidTool::getCurTimeSec(); }
    static void sampled() { file()->setLevelStatisticsUser(true); }

    // The JSON of each body posted with the act.
    std::vector<json11::Json> posted(const std::string& act) const {
        // A body is the act, then the url-encoded JSON between brackets, then the test flag. Head
        // and tail are matched as plain text, so a change in the order of the form fields shows up
        // here.
        const std::string head = "act=" + act + "&data=[";
        const std::string tail = "]&test=1";
        std::vector<json11::Json> out;
        for (const ReceivedRequest& r : _gateway->received()) {
            // Bodies of another act are passed over, which lets a test read the level records
            // (203) and the play records (301) apart although both reach the same path.
            if (r.body.compare(0, head.size(), head) != 0) continue;
            EXPECT_EQ(r.method, "POST");
            EXPECT_EQ(r.target, kGatewayPath);
            EXPECT_GE(r.body.size(), head.size() + tail.size());
            EXPECT_EQ(r.body.compare(r.body.size() - tail.size(), tail.size(), tail), 0) << r.body;
            std::string error;
            out.push_back(json11::Json::parse(
                UrlEncodeHelper::url_decode(r.body.substr(head.size(), r.body.size() - head.size() - tail.size())),
                error));
            EXPECT_EQ(error, "") << r.body;
        }
        return out;
    }
    // An element that is not a number becomes 0 instead of being dropped, so positions in the
    // result match positions in the JSON list.
    static std::vector<double> numbers(const json11::Json& list) {
        std::vector<double> out;
        for (const json11::Json& item : list.array_items()) out.push_back(item.number_value());
        return out;
    }

};

TEST_F(LevelStatisticsTest, AStartAndAWinReachEveryReceiverAndAnInstallationNotSampledPostsNothing) {
    usage()->setup(2);
    ad::AdWorthUtils::getInstance()->country = "DE";
    file()->setMaxLevel(9);
    file()->setLevelStatisticsUser(false);
    // Set beforehand so that the check after the start proves the start cleared it.
    ad::AdUtils::setAdShowing(true);
    // The counters are compared with these values rather than with fixed numbers, so counts
    // already present after the setup do not matter.
    const int starts = file()->gLSN();
    const int finishes = file()->gLFN();
    const int dayStarts = usage()->getUserData()->getDay(0)->levelStartCount;

    stats()->statistics_levelStart(2, 12);
    EXPECT_EQ(usage()->getUserData()->maxLevel, 12) << "the usage client's highest level before the hooks";
    EXPECT_EQ(usage()->getUserData()->getDay(0)->levelStartCount, dayStarts + 1);
    EXPECT_EQ(file()->getMaxLevel(), 12);
    EXPECT_EQ(file()->getCurLevel(), 12);
    EXPECT_EQ(file()->gLSN(), starts + 1);
    EXPECT_EQ(file()->getPlayNumForLevel(12), 1) << "the SDK's level-start hook";
    EXPECT_FALSE(ad::AdUtils::getAdShowing());
    EXPECT_EQ(ad::AdWorthRequestController::getInstance()->getLastRequestLevel(), 12);
    EXPECT_EQ(stats()->getCurEnterLevelTimeSec(), now());

    stepSeconds(20.f);
    // Winning level 12 opens the next one: the highest level becomes 13 while the current level
    // stays 12. The 20 seconds stepped since the start are the level time given to the usage
    // client and to the ad time counter.
    stats()->statistics_levelFinish(2, 12, 7, 900, 3, 4, 11, "");
    EXPECT_EQ(usage()->getUserData()->maxLevel, 13);
    EXPECT_EQ(usage()->getUserData()->getDay(0)->levelWinCount, 1);
    EXPECT_EQ(usage()->getUserData()->getDay(0)->levelList.back().seconds, 20);
    EXPECT_EQ(file()->getMaxLevel(), 13);
    EXPECT_EQ(file()->getCurLevel(), 12);
    EXPECT_EQ(file()->gLFN(), finishes + 1);
    EXPECT_EQ(ad::AdTimeCountUtils::getInstance()->getLastLevelTime(), 20);
    // This stamp counts from the first launch; it is not a Unix time.
    EXPECT_EQ(ad::AdWorthEventDataUtils::getInstance()->getLastLevelTimeStampSec(),
              now() - file()->getFirstLaunchSec());
    EXPECT_EQ(stats()->getCurEnterLevelTimeSec(), -1);

    // Each losing end gets its own start, because an end resets the enter time to -1. None of the
    // three raises the highest level, which is still 13 afterwards.
    stats()->statistics_levelStart(2, 13);
    stats()->statistics_levelFail(2, 13, 1, 2, "");
    stats()->statistics_levelStart(2, 13);
    stats()->statistics_levelQuit(2, 13, 1, 2, "");
    stats()->statistics_levelStart(2, 13);
    stats()->statistics_levelReplay(2, 13, 1, 2, "");
    const gtuser2::GTDataDay* day = usage()->getUserData()->getDay(0);
    EXPECT_EQ(day->levelFailCount, 1);
    EXPECT_EQ(day->levelQuitCount, 1);
    EXPECT_EQ(day->levelReplayCount, 1);
    EXPECT_EQ(file()->getLevelFailNum(13), 1);
    EXPECT_EQ(file()->getLevelQuitNum(13), 1);
    EXPECT_EQ(file()->getMaxLevel(), 13);

    // The play record has its own post, so it is tried here as well: neither path may reach the
    // gateway for an installation that is not sampled.
    stats()->statistics_uploadReplay(2, 13, 3, "record", 5, 9, 0, 5, 0, 0, 0, 0);
    ASSERT_TRUE(waitForReplies());
    EXPECT_EQ(_gateway->hits(), 0u);
}

TEST_F(LevelStatisticsTest, ASampledWinPostsTheExactRecordAndOnlyAnAcceptedReplySetsItsFlags) {
    sampled();
    // Moves the first launch 100 seconds back so that the time since it and the time in the level
    // differ in the record and cannot be mistaken for each other.
    file()->setFirstLaunchSec(static_cast<int>(now()) - 100);
    file()->setMaxLevel(5);
    // Fails and ad clicks are stored for level 4 because the record of level 5 reports on the
    // level before it; the 3 clicks appear at f[13].
    file()->addLevelFailNum(4);
    file()->addLevelFailNum(4);
    file()->setLevelAdClick(4, 3);
    file()->addTotalAdShowNum();
    file()->addTotalAdShowNum();
    file()->addTotalInterstitialAdClickNum();
    file()->addTotalBannerAdClickNum();
    // The first and last level spares land at the ends of the final ten values of f: index 0 gives
    // f[20] = 8 and index 9 gives f[29] = 6. The player's index 2 gives g[15] = 3.
    stats()->setLevelGameSpareForIndex(0, 8);
    stats()->setLevelGameSpareForIndex(9, 6);
    stats()->setPlayerGameSpareForIndex(2, 3);
    const int version = QuorvidUserData::getInstance()->getAppVersion();
    const double midnight = static_cast<double>(stats()->getUpladReplayFirstTime());

    _gateway->script({{200, "{\"status\": \"1\"}"}, {200, "{\"status\": 1}"}});
    stats()->statistics_levelStart(2, 5);
    const int64_t entered = stats()->getCurEnterLevelTimeSec();
    // The start's reply must arrive before the win is reported: the replies are scripted in order,
    // and the win's contents depend on the start having been refused.
    ASSERT_TRUE(waitForReplies());
    stepSeconds(30.f);
    // Both times are measured from the clock instead of being written as 30 and 130, so the exact
    // comparison holds even if the clock moved during the wait.
    const double inLevel = double(now() - entered);
    const double sinceFirst = double(now() - file()->getFirstLaunchSec());
    ASSERT_GE(inLevel, 30);
    stats()->statistics_levelFinish(2, 5, 7, 900, 3, 4, 11, "");
    ASSERT_TRUE(waitForReplies());
    const std::vector<json11::Json> records = posted("203");
    ASSERT_EQ(records.size(), 2u);

    const json11::Json& start = records[0];
    EXPECT_EQ(start["f"][3].int_value(), 1);
    EXPECT_EQ(start["f"][5].int_value(), 0);
    EXPECT_FALSE(start["h"].is_null());

    const json11::Json& win = records[1];
    EXPECT_EQ(win["p"].string_value(), "game pkg");
    EXPECT_EQ(win["rl"].int_value(), 5);
    EXPECT_TRUE(win["r"].is_null()) << "an empty text carries no replay";
    // The five device texts are sent again with the win because no reply has accepted them so far.
    EXPECT_EQ(win["h"].array_items().size(), 5u);
    EXPECT_EQ(numbers(win["f"]), (std::vector<double>{5, double(version), 2, 2, 1, inLevel, sinceFirst, 7, 900, 3,
                                                       4, 11, 1, 3, 1, 0, 0, 0, 0, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0, 6}));
    const json11::Json& g = win["g"];
    ASSERT_EQ(g.array_items().size(), 24u);
    EXPECT_EQ(g[0].string_value(), QuorvidUserData::getInstance()->getRandomUUID());
    // The leading UUID is text and reads as 0, so it is checked on its own above and dropped here.
    // The next value, 6, is the highest level after winning level 5.
    std::vector<double> rest = numbers(g);
    rest.erase(rest.begin());
    EXPECT_EQ(rest, (std::vector<double>{6, 2, 1, 11, double(version), sinceFirst, 0, 1, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0,
                                         midnight, 2, double(QuorvidUserData::getInstance()->getFirstAppVersion()),
                                         0, 0}));
    EXPECT_EQ(win.dump().find("\"f\""), 1u) << "keys in byte order: " << win.dump();
    EXPECT_EQ(g[19].is_number(), true);

    // The start was refused ("1" is no number), the win accepted.
    EXPECT_TRUE(file()->getFirstLevelState(2, 5, 1));
    EXPECT_FALSE(file()->getFirstLevelState(2, 5, 2));
    // Acceptance moves the clicks of level 4 from waiting to sent: the count of 3 goes to 0 and
    // the sent mark to 1.
    EXPECT_EQ(file()->getLevelAdClick(4), 0);
    EXPECT_EQ(file()->getLevelAdClickSend(4), 1);
    EXPECT_TRUE(file()->isDeviceInfoSendFinished_levelStatistics());
}

TEST_F(LevelStatisticsTest, ARefusedOrFailedReplyLeavesTheDeviceTextsAndTheFirstReportFlag) {
    sampled();
    const struct {
        const char* what;
        std::vector<ScriptedReply> replies;
    } cases[] = {
        {"not JSON", {{200, "ok"}}},
        {"status 0", {{200, "{\"status\": 0}"}}},
        {"no status", {{200, "{\"data\": 1}"}}},
        {"transfer failed twice", {{500, ""}, {500, ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The fail reported below is for level 3, so the waiting click belongs to level 2. It must
        // survive each refused round.
        file()->setLevelAdClick(2, 1);
        _gateway->script(c.replies);
        stats()->statistics_levelFail(4, 3, 1, 2, "");
        ASSERT_TRUE(waitForReplies());
        // Six seconds take the game past the retry, so a failed transfer uses up its second 500
        // within its own case and leaves nothing for the next one.
        stepSeconds(6.f);
        ASSERT_TRUE(waitForReplies());
        // True means that this kind of report has not been accepted yet for the level, so the next
        // one still goes out as the first.
        EXPECT_TRUE(file()->getFirstLevelState(4, 3, 3));
        EXPECT_FALSE(file()->isDeviceInfoSendFinished_levelStatistics());
        EXPECT_EQ(file()->getLevelAdClick(2), 1);
        EXPECT_EQ(file()->getLevelAdClickSend(2), 0);
    }
    _gateway->script({});
    stats()->statistics_levelFail(4, 3, 1, 2, "");
    ASSERT_TRUE(waitForReplies());
    const std::vector<json11::Json> records = posted("203");
    // Five reports were made, but a retried transfer posts its record once more, so the exact
    // count is left open and the last record is examined.
    ASSERT_GE(records.size(), 5u);
    EXPECT_EQ(records.back()["f"][4].int_value(), 1);
    EXPECT_EQ(records.back()["f"][14].int_value(), 1);
    EXPECT_EQ(records.back()["h"].array_items().size(), 5u);
    EXPECT_FALSE(file()->getFirstLevelState(4, 3, 3));
    EXPECT_EQ(file()->getLevelAdClickSend(2), 1);
    EXPECT_EQ(file()->getLevelAdClick(2), 0);
}

TEST_F(LevelStatisticsTest, AnEndWithNoStartRecordedReportsNowPlusOneSeconds) {
    // This fail comes before the installation is sampled, so it leaves the enter time at -1
    // without adding a fifth record to the four counted below.
    stats()->statistics_levelFail(1, 2, 0, 0, "");
    ASSERT_EQ(stats()->getCurEnterLevelTimeSec(), -1);
    sampled();
    const int64_t at = now();
    stats()->statistics_levelFail(1, 3, 0, 0, "");
    stats()->statistics_levelQuit(1, 3, 0, 0, "");
    stats()->statistics_levelReplay(1, 3, 0, 0, "");
    stats()->statistics_levelFinish(1, 3, 1, 1, 1, 0, 0, "");
    ASSERT_TRUE(waitForReplies());
    const std::vector<json11::Json> records = posted("203");
    ASSERT_EQ(records.size(), 4u);
    // The time in the level is now minus the enter time; with -1 standing for no start, that is
    // now - (-1), or now + 1. The clock is not stepped between the four calls, so one value fits
    // them all.
    for (const json11::Json& record : records) EXPECT_EQ(record["f"][5].number_value(), double(at + 1));
}

TEST_F(LevelStatisticsTest, TheFailCountOfALevelShowsInTheRecordsOfTheNextLevel) {
    sampled();
    stats()->statistics_levelStart(1, 7);
    stats()->statistics_levelFail(1, 7, 0, 0, "");
    stats()->statistics_levelStart(1, 8);
    ASSERT_TRUE(waitForReplies());
    const std::vector<json11::Json> records = posted("203");
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[1]["f"][12].int_value(), 0) << "its own fail is not yet counted";
    EXPECT_EQ(records[2]["f"][12].int_value(), 1);
    EXPECT_EQ(file()->getLevelFailNum(7), 1);
}

TEST_F(LevelStatisticsTest, TheReplayUploadCarriesThePackedPlayRecordAndTheLevelRecordOnlyUntilItIsSent) {
    sampled();
    const std::string text = "I04200000001c014@@@0101010202@@@@@@@@@@@11102200@";
    stats()->statistics_uploadReplay(3, 6, 1, text, 17, 42, 0, 2, 3, 0, 0, 0);
    // An empty text still posts a play record, with r as an empty string. The level record
    // differs: there an empty text leaves r out.
    stats()->statistics_uploadReplay(3, 6, 0, "", 1, 2, 5, 3, 0, 0, 0, 0);
    stats()->statistics_levelFinish(3, 6, 17, 100, 2, 0, 0, text);
    // Level 7 is marked as sent before its win, while level 6 is not, so the same text travels
    // with the first win and is missing from the second.
    file()->setSendScreenRecordFinished(7);
    stats()->statistics_levelFinish(3, 7, 17, 100, 2, 0, 0, text);
    ASSERT_TRUE(waitForReplies());

    const std::vector<json11::Json> replays = posted("301");
    ASSERT_EQ(replays.size(), 2u);
    EXPECT_EQ(replays[0]["p"].string_value(), "game pkg");
    const json11::Json& info = replays[0]["p_i"];
    ASSERT_EQ(info.array_items().size(), 14u);
    EXPECT_EQ(info[0].number_value(), double(stats()->getUpladReplayFirstTime()));
    EXPECT_EQ(info[1].string_value(), QuorvidUserData::getInstance()->getRandomUUID());
    std::vector<double> rest = numbers(info);
    // The first two entries are checked above and the third is left unchecked, which leaves 11 of
    // the 14. They follow the call's arguments except that 42 comes before 17, the reverse of the
    // call.
    rest.erase(rest.begin(), rest.begin() + 3);
    EXPECT_EQ(rest, (std::vector<double>{3, 6, 1, 42, 17, 0, 2, 3, 0, 0, 0}));
    EXPECT_EQ(QuorvidTool::getInstance()->decompress(replays[0]["r"].string_value()), text);
    EXPECT_TRUE(replays[1]["r"].is_string());
    EXPECT_EQ(replays[1]["r"].string_value(), "");

    const std::vector<json11::Json> records = posted("203");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(QuorvidTool::getInstance()->decompress(records[0]["r"].string_value()), text);
    EXPECT_TRUE(records[1]["r"].is_null()) << "the record of level 7 was sent already";
}

TEST_F(LevelStatisticsTest, SpareIndexesOutOfRangeChangeNothing) {
    // The player has 6 spares and the level 10, so index 6 is outside the first list but inside
    // the second; it is replaced by -1 for the level. Index 10 is the first one past the level's
    // list.
    for (int index : {-1, 6, 10, 1 << 30}) {
        stats()->setPlayerGameSpareForIndex(index, 9);
        stats()->setLevelGameSpareForIndex(index == 6 ? -1 : index, 9);
    }
    stats()->setPlayerGameSpareForIndex(5, 4);
    stats()->setLevelGameSpareForIndex(9, 4);
    EXPECT_EQ(stats()->getPlayerGameSpareList(), (std::array<int, 6>{0, 0, 0, 0, 0, 4}));
    EXPECT_EQ(stats()->getLevelGameSpareList(), (std::array<int, 10>{0, 0, 0, 0, 0, 0, 0, 0, 0, 4}));
}

TEST_F(LevelStatisticsTest, TheFirstUploadDayIsLocalMidnightOfTheFirstAskAndStaysSo) {
    std::tm local{};
    const std::time_t base = static_cast<std::time_t>(now());
    // The expected midnight is worked out in the device's own time zone, since a plain division by
    // 86400 would give the UTC day.
    localtime_r(&base, &local);
    local.tm_hour = 15;
    local.tm_min = 30;
    local.tm_sec = 0;
    const std::time_t afternoon = std::mktime(&local);
    local.tm_hour = local.tm_min = 0;
    const std::time_t midnight = std::mktime(&local);
    engine::Clock::getInstance().setUnixTimeForTest(double(afternoon));
    EXPECT_EQ(stats()->getUpladReplayFirstTime(), int64_t(midnight));
    // Three days later the answer is unchanged, because the first ask stored its midnight and
    // later asks read it back. The last check finds that value under its key.
    engine::Clock::getInstance().setUnixTimeForTest(double(afternoon + 3 * 86400));
    EXPECT_EQ(stats()->getUpladReplayFirstTime(), int64_t(midnight));
    EXPECT_EQ(QuorvidPlatform::getLongForKey("UploadReplayFirstTime", 0), int(midnight));
}

}  // namespace
