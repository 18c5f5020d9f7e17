// The play-time monitor over simulated days since the first launch: the
// 5-second tick, the write-through points, launches across days, a device
// clock set back or ahead while the game runs, and the range queries.
#include "GameTimeDataMonitor.h"
#include "UsageTestSupport.h"

namespace {

class PlayTimeMonitorTest : public UsageTestFixture {
protected:
    // The first launch happens 09:00 UTC of the fixture's day.
    static constexpr int64_t kFirstLaunch = kDayStart + 9 * 3600;

    void SetUp() override {
        UsageTestFixture::SetUp();
        setClock(kFirstLaunch);
        firstLaunchNow();
    }
    static GameTimeDataMonitor* monitor() { return GameTimeDataMonitor::getInstance(); }
    static engine::UserDefault* settings() { return engine::UserDefault::getInstance(); }
    static std::string storedList() { return settings()->getStringForKey("GameLoginAndPlayTimeVector"); }
    static int storedToday() { return settings()->getIntegerForKey("GameDataTimeMonitorTodayPlayTime", -1); }
    // A launch at a time after the first launch.
    static void launchAt(int64_t sinceFirstLaunch) {
        relaunch();
        setClock(kFirstLaunch + sinceFirstLaunch);
        monitor();
    }
};

TEST_F(PlayTimeMonitorTest, TheInstallDayCountsItsForegroundSecondsByTheTick) {
    monitor();
    EXPECT_EQ(storedList(), "[0]");
    step(60);
    EXPECT_EQ(monitor()->getPlayTimeInDaySec(0), 60);
    EXPECT_EQ(storedToday(), 60);
    EXPECT_EQ(storedList(), "[0]") << "the tick does not store the list";
    monitor()->onApplicationPauseOrLeverStart();
    EXPECT_EQ(storedList(), "[60]");
}

TEST_F(PlayTimeMonitorTest, ALaunchAcrossTheDayMarkStartsTheNewDayAtZero) {
    setClock(kFirstLaunch + 86400 - 20);
    monitor();
    step(40);
    EXPECT_EQ(monitor()->getTodayIndex(), 1);
    monitor()->onApplicationPauseOrLeverStart();
    // The tick reads the clock of its frame's start: the day turns at the sixth tick.
    EXPECT_EQ(storedList(), "[25, 15]") << "the old day keeps its seconds";
}

TEST_F(PlayTimeMonitorTest, LaunchesOverAWeekKeepEachDaysLatestLaunchAndAnswerTheQueries) {
    // Day index: seconds played in each launch of the day.
    const struct {
        int day;
        int seconds;
        bool paused;  // else killed without a write-through after the last 20 seconds
    } launches[] = {
        {0, 120, true}, {1, 40, true}, {1, 60, false}, {3, 360, true}, {4, 300, false}, {6, 60, true},
    };
    for (const auto& launch : launches) {
        launchAt(int64_t{launch.day} * 86400 + 3600);
        step(launch.seconds - (launch.paused ? 0 : 20), 5);
        monitor()->onApplicationPauseOrLeverStart();
        step(launch.paused ? 0 : 20, 5);
    }
    launchAt(6 * 86400 + 7200);
    // The second launch of day 1 overwrote the first; the killed launches
    // reached the list at the next start.
    EXPECT_EQ(storedList(), "[120, 60, 0, 360, 300, 0, 60]");
    step(5);
    EXPECT_EQ(monitor()->getPlayTimeInDaySec(6), 5) << "a new launch on day 6 counts from 0 again";

    const struct {
        const char* what;
        int answer;
        int expected;
    } queries[] = {
        {"days played 0-6", monitor()->loginDaysBetween(0, 6), 5},
        {"days played 2-2", monitor()->loginDaysBetween(2, 2), 0},
        {"an empty range", monitor()->loginDaysBetween(2, 1), 0},
        {"a range past the list", monitor()->loginDaysBetween(0, 7), -1},
        {"a negative first day", monitor()->continuousLoginDayBetween(-1, 3), -1},
        {"longest streak 0-6", monitor()->continuousLoginDayBetween(0, 6), 2},
        {"streak of 1 minute", monitor()->continuousLoginDayOverTimeBetween(0, 6, 1), 2},
        {"streak of 2 minutes", monitor()->continuousLoginDayOverTimeBetween(0, 6, 2), 2},
        {"streak of 6 minutes", monitor()->continuousLoginDayOverTimeBetween(0, 6, 6), 1},
        {"streak of 7 minutes", monitor()->continuousLoginDayOverTimeBetween(0, 6, 7), 0},
        {"a carried run grows by one a day", monitor()->OldDataHandle5DayLoginOver30minNum(3, 4, 5, 4), 2},
        {"a carried run broken at once", monitor()->OldDataHandle5DayLoginOver30minNum(2, 4, 5, 4), 2},
        {"day -1", monitor()->getPlayTimeInDaySec(-1), -1},
        {"the day past the list", monitor()->getPlayTimeInDaySec(7), -1},
    };
    for (const auto& q : queries) EXPECT_EQ(q.answer, q.expected) << q.what;
    EXPECT_TRUE(monitor()->isLoginDay(3));
    EXPECT_FALSE(monitor()->isLoginDay(2));
    EXPECT_FALSE(monitor()->isLoginDay(7));
}

TEST_F(PlayTimeMonitorTest, TheStreakWalksCountRunsOfDaysPlayed) {
    settings()->setStringForKey("GameLoginAndPlayTimeVector", "[60, 0, 30, 45, 0]");
    settings()->setIntegerForKey("lastLoginDay", 4);
    launchAt(4 * 86400);
    EXPECT_EQ(monitor()->continuousLoginDayBetween(0, 4), 2);
    EXPECT_EQ(monitor()->continuousLoginDayOverTimeBetween(0, 4, 1), 1);
    monitor()->setOneDayPlayTimeSec(1, 2);
    monitor()->setOneDayPlayTimeSec(5, 2);
    EXPECT_EQ(monitor()->getDayCount(), 5) << "a day outside the list is ignored";
    EXPECT_EQ(monitor()->continuousLoginDayOverTimeBetween(0, 4, 1), 2);
    EXPECT_EQ(monitor()->continuousLoginDayBetween(0, 4), 4);
}

TEST_F(PlayTimeMonitorTest, AClockJumpWhileRunningCountsNoTimeAndNeverWritesOutsideTheList) {
    launchAt(3600);
    step(30);
    // Far ahead: three days skipped.
    setClock(clock() + 4 * 86400);
    step(10);
    EXPECT_EQ(monitor()->getTodayIndex(), 4);
    EXPECT_EQ(monitor()->getDayCount(), 5);
    EXPECT_EQ(monitor()->getPlayTimeInDaySec(0), 35) << "the seconds before the jump stay with their day";
    EXPECT_EQ(monitor()->getPlayTimeInDaySec(4), 5);
    for (int day : {1, 2, 3}) EXPECT_EQ(monitor()->getPlayTimeInDaySec(day), 0) << day;

    // Set back two days: counting moves to the earlier day, which is in the list.
    setClock(clock() - 2 * 86400);
    step(10);
    EXPECT_EQ(monitor()->getTodayIndex(), 2);
    EXPECT_EQ(monitor()->getPlayTimeInDaySec(4), 10);
    EXPECT_EQ(monitor()->getPlayTimeInDaySec(2), 5);

    // Set back before the first launch: no day to count into.
    setClock(kFirstLaunch - 3 * 86400);
    step(20);
    EXPECT_LT(monitor()->getTodayIndex(), 0);
    monitor()->onApplicationPauseOrLeverStart();
    EXPECT_EQ(storedList(), "[35, 0, 10, 0, 10]");

    // A launch with the clock still back keeps the list as it stands.
    relaunch();
    monitor();
    step(10);
    monitor()->onApplicationPauseOrLeverStart();
    EXPECT_EQ(storedList(), "[35, 0, 10, 0, 10]");
}

}  // namespace
