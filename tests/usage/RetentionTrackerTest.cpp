// The retention tracker over simulated UTC days: uses and use seconds per day,
// the return bits, the install facts and spares in the Java side's store, the
// older version's keys carried over once, and the events and facade that
// make the next report go out.
#include <vector>

#include "QuorvidRetained.h"
#include "UsageTestSupport.h"
#include "adsource/AttributionListeners.h"
#include "engine/events/EventDispatcher.h"

namespace {

// Drives the tracker singleton through its init, resume and pause hooks while setClock moves a
// simulated clock, so a "day" of play costs no real time. Results are read twice where it matters:
// through the tracker's getters and as the raw stored text, which pins the storage format that a
// later launch has to read back. A test ends one process and begins the next with relaunch, then
// calls launch or init again before using the tracker.
class RetentionTrackerTest : public UsageTestFixture {
protected:
    static QuorvidRetained* tracker() { return QuorvidRetained::getInstance(); }
    // Whole UTC days since the epoch, by integer division. The same number is the key in the
    // stored per-day counts.
    static int today() { return static_cast<int>(clock() / kDay); }
    // A launch as the SDK start makes it: init, then the start of a use. The
    // install already holds the server's date, so reports are built at once.
    static void launch() {
        // The date has to be in place before the two hooks below, because a tracker without one
        // asks the gateway for it first and reports only on the reply. A date already stored is
        // kept, so a relaunch does not rewrite it.
        if (QuorvidPlatform::getLongForKey(QuorvidRetained::kServerLoginDateKey, 0) == 0)
            QuorvidPlatform::setLongForKey(QuorvidRetained::kServerLoginDateKey, 1798000000);
        tracker()->init();
        tracker()->applicationOnResume();
    }
    static void dispatch(const char* name, std::string text = std::string()) {
        // The listener receives a pointer to this function's own copy of the text, valid until the
        // dispatch returns.
        engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(name, &text);
    }
};

TEST_F(RetentionTrackerTest, TheFirstLaunchCountsOneUseAndItsSecondsOnItsUtcDay) {
    setClock(kDayStart + 10 * 3600);
    firstLaunchNow();
    launch();
    // The flag is set on a fresh install as well as after older keys were carried over, so later
    // launches skip that step either way.
    EXPECT_TRUE(QuorvidPlatform::getBoolForKey("c999_ifod"));
    EXPECT_EQ(tracker()->getClientLoginDay(), today());
    EXPECT_EQ(tracker()->getLastLoginDay(), today());
    EXPECT_EQ(tracker()->getLoginNumForDay(today()), 1);
    setClock(clock() + 300);
    tracker()->applicationOnPause();
    EXPECT_EQ(tracker()->getUseSecForDay(today()), 300);
    EXPECT_EQ(stored("c1_nfd"), "{\"" + std::to_string(today()) + "\": 1}");
    EXPECT_EQ(stored("c2_sfd"), "{\"" + std::to_string(today()) + "\": 300}");
    EXPECT_EQ(QuorvidPlatform::getLongForKey("ReturnExitGameSec", 0), static_cast<int>(clock()));

    relaunch();
    // An hour away is more than 120 seconds, so this launch is the second use. Its seconds are
    // still 0 because no pause has ended it, which is why the day stays at 300.
    setClock(clock() + 3600);
    launch();
    EXPECT_EQ(tracker()->getLoginNumForDay(today()), 2) << "the counts survive the restart";
    EXPECT_EQ(tracker()->getUseSecForDay(today()), 300);
    EXPECT_EQ(tracker()->getClientLoginDay(), today());
}

TEST_F(RetentionTrackerTest, UsesAndSecondsFallOnTheUtcDayOfTheirEnd) {
    setClock(kDayStart + 8 * 3600);
    firstLaunchNow();
    launch();
    const int day0 = today();
    // Rows run in order on one tracker and the totals build up: 100, then 100 + 50 = 150, then 150
    // + 10 = 160. The absences of 120 and 121 seconds sit on either side of the limit for a new
    // use.
    const struct {
        const char* what;
        int64_t away;    // seconds in the background before the return
        int64_t played;  // seconds in the foreground after it
        int usesAfter;
        int day0SecondsAfter;
    } uses[] = {
        {"the launch's own use of 100 seconds", 0, 100, 1, 100},
        {"back within 120 seconds: no new use", 120, 50, 1, 150},
        {"back after 121 seconds: a new use", 121, 10, 2, 160},
    };
    for (const auto& use : uses) {
        // The first row has no absence: launch already opened its use, and a resume here would
        // open it again.
        if (use.away > 0) {
            setClock(clock() + use.away);
            tracker()->applicationOnResume();
        }
        setClock(clock() + use.played);
        tracker()->applicationOnPause();
        EXPECT_EQ(tracker()->getLoginNumForDay(day0), use.usesAfter) << use.what;
        EXPECT_EQ(tracker()->getUseSecForDay(day0), use.day0SecondsAfter) << use.what;
    }

    // 23:59:00 to 00:01:00 UTC: the whole use goes to the new day.
    setClock(kDayStart + kDay - 60);
    // The use is counted on the day it begins, but its seconds are booked on the day it ends. Here
    // 60 seconds before and 60 after midnight give 120 on the new day and leave the old day at
    // 160.
    tracker()->applicationOnResume();
    setClock(kDayStart + kDay + 60);
    tracker()->applicationOnPause();
    EXPECT_EQ(tracker()->getUseSecForDay(day0), 160);
    EXPECT_EQ(tracker()->getUseSecForDay(day0 + 1), 120);
    EXPECT_EQ(tracker()->getLoginNumForDay(day0 + 1), 0) << "the use began on the old day";

    // A use of a whole day is dropped; one second less is counted.
    for (int64_t length : {int64_t{86400}, int64_t{86399}}) {
        // Both passes start at the same midnight, so the second one turns the clock back a day.
        // The 86400-second use ends exactly on day0 + 4, hence the check that this day stays at 0;
        // the 86399-second use ends at 23:59:59 on day0 + 3.
        setClock(kDayStart + 3 * kDay);
        tracker()->applicationOnResume();
        setClock(clock() + length);
        tracker()->applicationOnPause();
    }
    EXPECT_EQ(tracker()->getUseSecForDay(day0 + 3), 86399);
    EXPECT_EQ(tracker()->getUseSecForDay(day0 + 4), 0);
}

TEST_F(RetentionTrackerTest, AClockSetBackCountsNeitherSecondsNorAUse) {
    setClock(kDayStart + 12 * 3600);
    firstLaunchNow();
    launch();
    const int day0 = today();
    // The use began at 12:00 and ends at 10:00, a length of -7200 seconds, which must be dropped
    // rather than subtracted. The resume at 09:00 then starts a fresh measurement, so 40 seconds
    // later the day reads 40.
    setClock(clock() - 2 * 3600);
    tracker()->applicationOnPause();
    EXPECT_EQ(tracker()->getUseSecForDay(day0), 0);
    setClock(clock() - 3600);
    tracker()->applicationOnResume();
    EXPECT_EQ(tracker()->getLoginNumForDay(day0), 1) << "an absence below zero is no new use";
    setClock(clock() + 40);
    tracker()->applicationOnPause();
    EXPECT_EQ(tracker()->getUseSecForDay(day0), 40) << "the next use counts again";
    EXPECT_EQ(tracker()->getCurIntervalLoginDay(), 0);
    EXPECT_EQ(stored("ZUVReturnArray"), "0,0,0,0,0,0,0,0,0,0") << "no return day before the first launch";
}

TEST_F(RetentionTrackerTest, EachReturnDaySetsItsBitOnceAndTheBitsSurviveARestart) {
    // Return day d sets bit (d - 1) % 32 of word (d - 1) / 32, and ten words cover 320 days. Day
    // 32 is bit 31 of word 0, which prints as -2147483648 because the words are stored as signed
    // numbers; day 33 is bit 0 of word 1. Day 400 is beyond the last bit and is held to day 320.
    const struct {
        int intervalDay;
        const char* stored;
        int lastDay;
    } cases[] = {
        {1, "1,0,0,0,0,0,0,0,0,0", 1},
        {32, "-2147483648,0,0,0,0,0,0,0,0,0", 32},
        {33, "0,1,0,0,0,0,0,0,0,0", 33},
        {320, "0,0,0,0,0,0,0,0,0,-2147483648", 320},
        {400, "0,0,0,0,0,0,0,0,0,-2147483648", 320},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.intervalDay);
        relaunch();
        // Each case is a new install: resetting the Java side drops the previous case's keys, and
        // the store must be installed again before launch uses it.
        platform::HostJavaSide::resetForTest();
        java().installKeyValueStore(QuorvidPlatform::kClassPath);
        setClock(kDayStart + 9 * 3600);
        firstLaunchNow();
        launch();
        tracker()->applicationOnPause();
        setClock(kDayStart + c.intervalDay * kDay + 600);
        tracker()->applicationOnResume();
        setClock(clock() + 60);
        tracker()->applicationOnPause();
        EXPECT_EQ(stored("ZUVReturnArray"), c.stored);
        EXPECT_EQ(storedInt("ReturnIntervalLoginDay2"), c.lastDay);
        tracker()->handSendRequest();
        EXPECT_EQ(stored("ZUVReturnArray"), c.stored) << "a second report of the day sets nothing more";
        // Clearing the send day makes a report due again, so the network event really has
        // something to send when the bits are compared.
        tracker()->resetSendDay();
        dispatch("NetworkOnChange", "1");
        EXPECT_EQ(stored("ZUVReturnArray"), c.stored) << "a report without marking leaves the bits";
        relaunch();
        launch();
        EXPECT_EQ(stored("ZUVReturnArray"), c.stored);
        EXPECT_EQ(tracker()->getLastIntervalLoginDay(), c.lastDay);
    }
}

TEST_F(RetentionTrackerTest, ReturnDaysAddUpOverAWeekOfLaunches) {
    setClock(kDayStart + 9 * 3600);
    firstLaunchNow();
    launch();
    for (int day : {1, 2, 4, 6}) {
        relaunch();
        setClock(kDayStart + day * kDay + 7 * 3600);
        launch();
        setClock(clock() + 30);
        tracker()->applicationOnPause();
    }
    // Days 1, 2, 4 and 6: bits 0, 1, 3 and 5.
    EXPECT_EQ(stored("ZUVReturnArray"), "43,0,0,0,0,0,0,0,0,0");
    for (int day : {1, 2, 4, 6}) EXPECT_EQ(tracker()->getLoginNumForDay(kDayStart / kDay + day), 1) << day;
    EXPECT_EQ(tracker()->getLoginNumForDay(kDayStart / kDay + 3), 0);
}

TEST_F(RetentionTrackerTest, TheOlderVersionsKeysAreCarriedIntoTheCurrentOnesOnce) {
    setClock(kDayStart + 5 * kDay + 3600);
    const int day = today();
    // The older layout has one key per day or list index, the current one a single text per list.
    // The -1 in word 9 means all 32 bits set and must come through the signed text unchanged.
    QuorvidPlatform::setIntForKey("ReturnFirstVersionCode", 41);
    QuorvidPlatform::setLongForKey("ReturnClientLoginDay2", day - 5);
    QuorvidPlatform::setIntForKey("ReturnUseTime_" + std::to_string(day - 3), 600);
    QuorvidPlatform::setIntForKey("ReturnLoginDay_" + std::to_string(day - 3), 2);
    QuorvidPlatform::setIntForKey("ReturnUseTime_" + std::to_string(day - 400), 99);
    QuorvidPlatform::setIntForKey("ReturnUnitLoginDay2_0", 5);
    QuorvidPlatform::setIntForKey("ReturnUnitLoginDay2_9", -1);
    QuorvidPlatform::setIntForKey("Return_IntSpareList_2", 9);
    QuorvidPlatform::setStringForKey("Return_StringSpareList_1", "old text");
    tracker()->init();

    EXPECT_EQ(tracker()->getFirstVersionCode(), 41);
    EXPECT_EQ(tracker()->getClientLoginDay(), day - 5);
    EXPECT_EQ(tracker()->getUseSecForDay(day - 3), 600);
    EXPECT_EQ(tracker()->getLoginNumForDay(day - 3), 2);
    EXPECT_EQ(tracker()->getUseSecForDay(day - 400), 0) << "400 days back is past the migrated range";
    EXPECT_EQ(stored("ZUVReturnArray"), "5,0,0,0,0,0,0,0,0,-1") << "the return words are not lost";
    EXPECT_EQ(tracker()->getIntSpare(2), 9);
    EXPECT_EQ(stored("ZUVIntSpare"), "0,0,9,0,0");
    EXPECT_EQ(tracker()->getStringSpare(1), "old text");
    EXPECT_EQ(stored("ZUVStringSpare"), R"(["", "old text", "", ""])");
    EXPECT_EQ(stored("c2_sfd"), "{\"" + std::to_string(day - 3) + "\": 600}") << "written at once";
    EXPECT_TRUE(QuorvidPlatform::getBoolForKey("c999_ifod"));

    // Later launches read the current keys; the older ones are never read again.
    tracker()->setIntSpare(2, 10);
    QuorvidPlatform::setIntForKey("ReturnUnitLoginDay2_0", 77);
    relaunch();
    tracker()->init();
    EXPECT_EQ(tracker()->getIntSpare(2), 10);
    EXPECT_EQ(tracker()->getReturnArray()[0], 5u);
    EXPECT_EQ(tracker()->getUseSecForDay(day - 3), 600);
    EXPECT_EQ(tracker()->getStringSpare(1), "old text");
}

TEST_F(RetentionTrackerTest, DamagedStoredValuesFallBackToTheirDefaults) {
    firstLaunchNow();
    // Each text is damaged differently: too few words, too few numbers, broken JSON, and valid
    // JSON that is an array where an object is expected. None may stop init, and the first
    // addUseSecForDay replaces the unusable text with a proper object.
    QuorvidPlatform::setStringForKey("ZUVReturnArray", "1,2,3");
    QuorvidPlatform::setStringForKey("ZUVIntSpare", "1,2");
    QuorvidPlatform::setStringForKey("ZUVStringSpare", "[\"a\", 7");
    QuorvidPlatform::setStringForKey("c1_nfd", "{\"20000\": ");
    QuorvidPlatform::setStringForKey("c2_sfd", "[1, 2]");
    tracker()->init();
    EXPECT_EQ(stored("ZUVReturnArray"), "0,0,0,0,0,0,0,0,0,0");
    EXPECT_EQ(stored("ZUVIntSpare"), "1,2") << "an int spare text of another shape is not rewritten";
    for (int i = 0; i < 5; ++i) EXPECT_EQ(tracker()->getIntSpare(i), 0) << i;
    EXPECT_EQ(tracker()->getStringSpare(0), "");
    EXPECT_EQ(tracker()->getLoginNumForDay(20000), 0);
    tracker()->addUseSecForDay(20000, 5);
    EXPECT_EQ(stored("c2_sfd"), "{\"20000\": 5}");
    // 5 + 2147483647 would overflow an int, so the sum is held at the maximum.
    tracker()->addUseSecForDay(20000, 2147483647);
    EXPECT_EQ(tracker()->getUseSecForDay(20000), 2147483647) << "the sum stops at the int range";
}

TEST_F(RetentionTrackerTest, SparesAndTheLevelTypeResetTheSendDayOnlyWhenTheyChange) {
    firstLaunchNow();
    tracker()->init();
    // The order of the rows matters: "the same int spare" is unchanged only because the row before
    // it stored 12. An index outside the list must neither store a value nor reopen the day.
    const struct {
        const char* what;
        void (*change)();
        bool resets;
    } cases[] = {
        {"a new int spare", [] { tracker()->setIntSpare(4, 12); }, true},
        {"the same int spare", [] { tracker()->setIntSpare(4, 12); }, false},
        {"an int spare index past the list", [] { tracker()->setIntSpare(5, 1); }, false},
        {"a negative int spare index", [] { tracker()->setIntSpare(-1, 1); }, false},
        {"a new string spare", [] { tracker()->setStringSpare(3, "x"); }, true},
        {"a string spare index past the list", [] { tracker()->setStringSpare(4, "y"); }, false},
        {"the stored level type", [] { tracker()->setLevelType(0); }, false},
        {"another level type", [] { QuorvidPlatform::setReturnLevelType(7); }, true},
        {"the facade's int spare", [] { QuorvidPlatform::setReturnIntSpareListForIndex(0, 3); }, true},
        {"the facade's reset", [] { QuorvidPlatform::resetReturnSendDay(); }, true},
    };
    for (const auto& c : cases) {
        // Marks today as sent before each change, so that a reset shows as a drop from today's
        // number to 0.
        tracker()->setSendDay();
        c.change();
        // The default of -1 keeps an absent key from passing for a reset, which stores 0.
        EXPECT_EQ(QuorvidPlatform::getLongForKey("ReturnIntervalSendDay2", -1), c.resets ? 0 : today())
            << c.what;
        EXPECT_EQ(tracker()->isIntervalSendDayFinished(), c.resets) << c.what;
    }
    EXPECT_EQ(tracker()->getIntSpare(5), -1);
    EXPECT_EQ(stored("ZUVIntSpare"), "3,0,0,0,12");
    EXPECT_EQ(stored("ZUVStringSpare"), R"(["", "", "", "x"])");
    EXPECT_EQ(storedInt("return_levelType"), 7);
}

TEST_F(RetentionTrackerTest, EventsFacadeAndANewInstallSourceSendTheReportAgain) {
    setClock(kDayStart + 9 * 3600);
    firstLaunchNow();
    QuorvidPlatform::setLongForKey(QuorvidRetained::kServerLoginDateKey, 1798000000);
    tracker()->init();
    // Every row begins with the day already marked as sent. The tracker's own handSendRequest
    // respects that mark, while the facade's send gets past it. Rows with a day number use a day
    // of their own, so each successful trigger leaves a separate bit; the others all run on day 1.
    const struct {
        const char* what;
        void (*trigger)();
        int dayMarked;  // 0: none
    } cases[] = {
        {"a report of a reported day", [] { tracker()->handSendRequest(); }, 0},
        {"the network coming up reports without marking the day",
         [] {
             tracker()->resetSendDay();
             dispatch("NetworkOnChange", "1");
         },
         0},
        {"the reset event alone", [] { dispatch("resetSendDay"); }, 0},
        {"the facade's send", [] { QuorvidPlatform::handSendReturnRequest(); }, 2},
        {"the reset-and-send event", [] { dispatch("resetSendDayAndhandSendRequest"); }, 3},
        {"the reset, then the send event",
         [] {
             dispatch("resetSendDay");
             dispatch("handSendRequest");
         },
         4},
        {"a new install source", [] { adsource::AttributionListeners::get().onRetentionReportDue(); }, 5},
    };
    for (const auto& c : cases) {
        const int intervalDay = c.dayMarked ? c.dayMarked : 1;
        setClock(kDayStart + intervalDay * kDay + 600);
        tracker()->setSendDay();
        // Read after the mark and before the trigger, so a row that marks nothing is compared with
        // the state it started from.
        const int before = tracker()->getLastIntervalLoginDay();
        c.trigger();
        EXPECT_EQ(tracker()->getLastIntervalLoginDay(), c.dayMarked ? c.dayMarked : before) << c.what;
    }
    // Days 2 to 5 set bits 1 to 4: 2 + 4 + 8 + 16 = 30. Bit 0 stays clear because no day-1 row
    // marks its day.
    EXPECT_EQ(stored("ZUVReturnArray"), "30,0,0,0,0,0,0,0,0,0");
}

TEST_F(RetentionTrackerTest, AfterTheDirectorIsReplacedTheTrackerListensOnTheNewDispatcher) {
    setClock(kDayStart + 9 * 3600);
    firstLaunchNow();
    tracker()->init();
    tracker()->setSendDay();
    engine::Director::resetForTest();
    // The old dispatcher went with its director, the tracker's listeners with it.
    tracker()->init();
    tracker()->setSendDay();
    // Without a nonzero send day here, the 0 expected after the event would prove nothing about
    // the new listener.
    ASSERT_NE(tracker()->getSendDay(), 0);
    dispatch("resetSendDay");
    EXPECT_EQ(tracker()->getSendDay(), 0);
    QuorvidRetained::resetForTest();
}

}  // namespace
