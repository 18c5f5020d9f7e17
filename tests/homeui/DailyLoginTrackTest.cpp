// The consecutive-login track over simulated days (device clock and server
// time moved together): each day's showing counts the day once and opens a
// gift box of the day's grade; a second showing that day only shows the streak;
// a claim killed in its writes counts the day and pays its box once; and the
// track's removal leaves the listeners of the screens beneath alone.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "DayClockFixture.h"
#include "TimeModule.h"
#include "common/support/CustomEvents.h"
#include "components/GameUI/DailyLoginLayer.h"
#include "components/GameUI/DailyRewardData.h"
#include "components/Gift/GiftBoxLayer.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/base/Clock.h"
#include "engine/base/UserDefault.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/ui/Control.h"
#include "support/WriteKill.h"

namespace {

// Seconds in a day. Times are built as midnight plus days plus hours: 2 * kDay + 12 * 3600 =
// 216000 is noon on the third day.
constexpr int64_t kDay = 86400;
using Stage = write_kill::Stage;

// The store and the profile are fetched on each use, because one test resets the singletons midway
// and a kept pointer would then be stale.
engine::UserDefault* store() {
    return engine::UserDefault::getInstance();
}
MPlayerData* profile() {
    return MPlayerData::getInstance();
}

// The helpers judge what is on screen by looking at the direct children of home(). showAndTake()
// joins them into one complete showing, and its single number lets a table state the expected
// outcome of a day.
class DailyLoginTrackTest : public DayClockFixture {
protected:
    // The track as the console shows it.
    static DailyLoginLayer* showTrack() {
        DailyLoginLayer* track = DailyLoginLayer::Layer();
        if (track) home()->addChild(track, 10002);
        return track;
    }
    // A box that is already closing does not count, so one being dismissed is not taken for a new
    // one.
    static GiftBoxLayer* shownBox() {
        for (engine::Node* child : home()->getChildren())
            if (auto* box = dynamic_cast<GiftBoxLayer*>(child); box && !box->isClosing()) return box;
        return nullptr;
    }
    static bool trackShown() {
        for (engine::Node* child : home()->getChildren())
            if (dynamic_cast<DailyLoginLayer*>(child)) return true;
        return false;
    }
    // Shows the track and plays it out: the grade of the box it opened (taken
    // and closed), or -1 when it opened none.
    static int showAndTake() {
        // The count of opened boxes is read before the showing, so that a showing without a box
        // can be checked to have left it alone. Besides -1, negative results name the step that
        // failed: -2 no track, -3 neither a box nor the track's end within 10 s, -4 no box but a
        // changed count, -5 a box not handed out within 30 s.
        const int colNum = GiftBoxModule::getInstance()->getGiftColNum();
        if (!showTrack()) return -2;
        if (!stepUntil([] { return shownBox() != nullptr || !trackShown(); }, 10.f)) return -3;
        GiftBoxLayer* box = shownBox();
        if (!box) return GiftBoxModule::getInstance()->getGiftColNum() == colNum ? -1 : -4;
        // The grade is read now because the button press below closes the box, after which the
        // pointer must not be used.
        const int grade = box->getGrade();
        if (!stepUntil([box] { return box->isHandedOut(); }, 30.f)) return -5;
        box->getCcbVarByName<engine::Control>("btn_ok")->sendActionsForControlEvents(
            engine::Control::EventType::TOUCH_UP_INSIDE);
        step(1.f);
        stepUntil([] { return !trackShown(); }, 5.f);
        return grade;
    }
};

TEST_F(DailyLoginTrackTest, TheDaysGradeLabelsAndIntroFollowTheStreak) {
    // The day shown is the stored counter plus one. A counter of 2 gives day 3: lb1 to lb7 run
    // from 3 to 9 and lb8 holds the day before, 2. On the first day there is no day before, so lb8
    // simply continues to 8. The grade also depends on the boxes opened earlier: day 7 gives 2
    // with none opened but 1 with one.
    const struct {
        const char* what;
        int counter;
        int boxesOpened;
        int today;
        const char* labels;  // lb1 to lb8
        const char* intro;
        int grade;
    } cases[] = {
        {"first day", 0, 0, 1, "1 2 3 4 5 6 7 8", "in_1", 0},
        {"third day", 2, 0, 3, "3 4 5 6 7 8 9 2", "in_2", 1},
        {"seventh day", 6, 0, 7, "7 8 9 10 11 12 13 6", "in_2", 2},
        {"first day, one box opened before", 0, 1, 1, "1 2 3 4 5 6 7 8", "in_1", 1},
        {"seventh day, one box opened before", 6, 1, 7, "7 8 9 10 11 12 13 6", "in_2", 1},
        {"first day, two boxes opened before", 0, 2, 1, "1 2 3 4 5 6 7 8", "in_1", 0},
    };
    int64_t day = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        at(midnight + (day += 2) * kDay + 9 * 3600);  // a new day for each
        // The counter and the box count are set after the clock has moved and before the track is
        // made, since the track takes its day, labels and grade from them.
        profile()->setConLoginDays(c.counter);
        GiftBoxModule::getInstance()->setGiftColNum(c.boxesOpened);
        DailyLoginLayer* track = showTrack();
        ASSERT_NE(track, nullptr);
        EXPECT_EQ(track->getToday(), c.today);
        EXPECT_EQ(track->getRunningSequenceName(), c.intro);
        std::string labels;
        for (int k = 1; k <= DailyLoginLayer::kLabels; ++k)
            labels += (k > 1 ? " " : "") + track->getDayLabel(k)->getString();
        EXPECT_EQ(labels, c.labels);
        // Cell 1 is today and cell 2 tomorrow, each with its own name prefix. The type comes from
        // the track itself, so this checks the cell's state and not the choice of type.
        EXPECT_EQ(track->getCell(1)->getRunningSequenceName(),
                  "gift_" + std::to_string(track->getTypeByIndex(c.today)));
        EXPECT_EQ(track->getCell(2)->getRunningSequenceName(),
                  "normal" + std::to_string(track->getTypeByIndex(c.today + 1)));
        ASSERT_TRUE(stepUntil([] { return shownBox() != nullptr; }, 10.f)) << "the day's box opened";
        EXPECT_EQ(shownBox()->getGrade(), c.grade);
        EXPECT_EQ(profile()->getConLoginDays(), c.counter + 1) << "the day counted once";
        EXPECT_TRUE(stepUntil([] { return !trackShown(); }, 5.f)) << "the track closed behind the box";
        // The box is removed without being taken, so that shownBox() cannot find it again in the
        // next row.
        shownBox()->removeFromParent();
        step(0.1f);
    }
}

TEST_F(DailyLoginTrackTest, EachDayOpensOneBoxAndAMissedDayStartsTheStreakAgain) {
    // The daily reward runs its day rules, as an unlocked player's does.
    profile()->unLockLevel(12, 3);
    store()->setBoolForKey(DailyRewardData::kShownKey, true);
    // The rows run in order on one profile, each building on the last. Calendar days decide, not
    // elapsed hours: from 22:00 on day 1 to 00:01 on day 2 only 2 h 1 min pass, yet a box is due,
    // while 23:59 on day 3 gives none. Skipping day 5 takes the streak from 4 back to 1.
    const struct {
        const char* what;
        int64_t t;  // seconds after the first midnight
        int grade;  // -1: no box
        int streak;
    } days[] = {
        {"day 1", 10 * 3600, 0, 1},
        {"day 1 again", 22 * 3600, -1, 1},
        {"day 2 just after midnight, one box opened before", kDay + 60, 1, 2},
        {"day 3", 2 * kDay + 12 * 3600, 1, 3},
        {"day 3 at its last minute", 3 * kDay - 60, -1, 3},
        {"day 4", 3 * kDay + 8 * 3600, 1, 4},
        {"day 6: day 5 missed", 5 * kDay + 8 * 3600, 0, 1},
        {"day 6 again", 5 * kDay + 9 * 3600, -1, 1},
    };
    for (const auto& d : days) {
        SCOPED_TRACE(d.what);
        at(midnight + d.t);
        EXPECT_EQ(showAndTake(), d.grade);
        EXPECT_EQ(profile()->getConLoginDays(), d.streak);
        EXPECT_FALSE(trackShown());
    }
}

TEST_F(DailyLoginTrackTest, ASecondShowingTheSameDayShowsTodayTakenAndCloses) {
    at(midnight + 10 * 3600);
    ASSERT_EQ(showAndTake(), 0);
    // The day is already counted, so the streak of 1 is itself today's number; adding one as on a
    // first showing would give 2.
    DailyLoginLayer* track = showTrack();
    ASSERT_NE(track, nullptr);
    EXPECT_FALSE(track->givesBox());
    EXPECT_EQ(track->getToday(), 1);
    EXPECT_EQ(track->getCell(1)->getRunningSequenceName(), "2")
        << "today's cell collected (one box: gift type 2)";
    step(0.6f);
    EXPECT_EQ(track->getRunningSequenceName(), "out1_1");
    ASSERT_TRUE(stepUntil([] { return !trackShown(); }, 5.f));
    EXPECT_EQ(shownBox(), nullptr);
    EXPECT_EQ(profile()->getConLoginDays(), 1);
}

// Touches and the box's closing event still reach the screens beneath after
// the track has gone; the track's own listener went with it.
TEST_F(DailyLoginTrackTest, TheTrackRemovesOnlyItsOwnListeners) {
    engine::EventDispatcher* events = director()->getEventDispatcher();
    int closings = 0;
    // This second listener for the event shows that the track's departure leaves others
    // registered: it must hear the box's closing exactly once.
    auto* other = events->addCustomEventListener(CustomEvents::kDailyLoginOut,
                                                 [&closings](engine::EventCustom*) { ++closings; });
    int touchesBeneath = 0;
    auto* beneath = engine::Node::create();
    // The order 10001 lies just below the track's 10002, so the track is offered the touch first
    // and this node hears it only if the track lets it through.
    home()->addChild(beneath, 10001);
    auto* touch = engine::EventListenerTouchOneByOne::create();
    touch->onTouchBegan = [&touchesBeneath](engine::Touch*, engine::Event*) {
        ++touchesBeneath;
        return true;
    };
    events->addEventListenerWithSceneGraphPriority(touch, beneath);
    const engine::Vec2 middle(320, 568);

    at(midnight + 10 * 3600);
    DailyLoginLayer* track = showTrack();
    ASSERT_NE(track, nullptr);
    // A frame before the tap lets the new track take its place, and one after it lets the tap be
    // delivered before the count is read.
    frame();
    engine::TouchInjector::getInstance()->tap(middle);
    frame();
    EXPECT_EQ(touchesBeneath, 0) << "the track swallows touches while shown";
    ASSERT_TRUE(stepUntil([] { return shownBox() != nullptr; }, 10.f));
    GiftBoxLayer* box = shownBox();
    ASSERT_TRUE(stepUntil([box] { return box->isHandedOut(); }, 30.f));
    box->getCcbVarByName<engine::Control>("btn_ok")->sendActionsForControlEvents(
        engine::Control::EventType::TOUCH_UP_INSIDE);
    step(1.f);
    EXPECT_EQ(closings, 1);
    ASSERT_FALSE(trackShown());
    engine::TouchInjector::getInstance()->tap(middle);
    frame();
    EXPECT_EQ(touchesBeneath, 1) << "the screen beneath hears touches again";
    // This listener belongs to no node and holds a reference to the local closings, so it has to
    // be removed before that variable goes out of scope.
    events->removeEventListener(other);
}

// Kills the child at a write of the stored settings at the stage, once the
// claim has counted the day; the box's write is the one with no box owed.
struct ClaimKill {
    static Stage& stage() {
        static Stage s{};
        return s;
    }
    static bool& boxWrite() {
        static bool b = false;
        return b;
    }
    static int& counterBefore() {
        static int n = 0;
        return n;
    }
    static void hook(Stage at, const std::string& target) {
        static const std::string file = "UserDefault.xml";
        // The target is a full path, so only its ending is compared. The length test comes first
        // because the subtraction would wrap around on a shorter name.
        if (at != stage() || target.size() < file.size() ||
            target.compare(target.size() - file.size(), file.size(), file))
            return;
        // Writes made before the day is counted in memory belong to something else and pass
        // untouched.
        if (profile()->getConLoginDays() == counterBefore()) return;
        const bool owed = store()->getIntegerForKey(DailyLoginLayer::kOwedBoxKey, 0) != 0;
        // The claim's write still owes a box and the box's write does not, so the kill comes when
        // the two flags differ: owed with boxWrite false, or not owed with boxWrite true.
        if (owed != boxWrite()) raise(SIGKILL);
    }
};

TEST_F(DailyLoginTrackTest, AClaimKilledInItsWritesCountsTheDayAndPaysItsBoxOnce) {
    // The rename is the dividing point. Killed before it, the file on disk is still the old one
    // and the write never happened; killed after it, the write stands in full. Hence a
    // half-written box write leaves the claim counted and its box still owed.
    const struct {
        const char* what;
        Stage stage;
        bool boxWrite;
        bool counted;  // the day counted at the relaunch
        bool boxOwed;  // its box still to open
    } cases[] = {
        {"the claim half written", Stage::TemporaryHalfWritten, false, false, false},
        {"the claim written, not renamed", Stage::BeforeRename, false, false, false},
        {"the claim on disk, the box not opened", Stage::Renamed, false, true, true},
        {"the box's write half written", Stage::TemporaryHalfWritten, true, true, true},
        {"the box's write on disk", Stage::Renamed, true, true, false},
    };
    int64_t day = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int64_t now = midnight + (day += 2) * kDay + 10 * 3600;
        at(now);
        const int counter = profile()->getConLoginDays();
        const int boxes = GiftBoxModule::getInstance()->getGiftColNum();
        // The baseline must be on disk before the fork, because the parent later throws away its
        // memory and reads what the child left behind.
        store()->flush();
        const pid_t child = fork();
        if (child == 0) {
            ClaimKill::stage() = c.stage;
            ClaimKill::boxWrite() = c.boxWrite;
            ClaimKill::counterBefore() = counter;
            engine::FileUtils::setWriteStageHookForTest(&ClaimKill::hook);
            showAndTake();
            // Reached only if the kill point was never met; the parent then sees a normal exit and
            // fails the row.
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child reached the kill point";

        // The next launch, the same day.
        resetAppSingletons();
        // With singletons, engine and settings dropped, only the files carry over, as in a real
        // relaunch. Temporary files from the interrupted write are cleared before anything loads.
        resetEngine();
        engine::UserDefault::resetForTest();
        engine::FileUtils::getInstance()->removeStaleTemporaryFiles();
        // The clock goes back to the same moment before the launch, so the relaunch falls on the
        // day of the kill and not on the machine's real date.
        engine::Clock::getInstance().setUnixTimeForTest(static_cast<double>(now));
        TimeModule::getInstance()->setTimeServerHost("http://127.0.0.1:9");
        ASSERT_TRUE(launchToHomeScreen());
        at(now);
        EXPECT_EQ(profile()->getConLoginDays(), counter + (c.counted ? 1 : 0));
        EXPECT_EQ(store()->getIntegerForKey(DailyLoginLayer::kOwedBoxKey, 0) != 0, c.boxOwed);
        // The box is already counted only in the last row, where the claim and the box's write
        // both reached the disk.
        EXPECT_EQ(GiftBoxModule::getInstance()->getGiftColNum(), boxes + (c.counted && !c.boxOwed ? 1 : 0));

        // Shown again that day: the box comes once, the day counts once.
        EXPECT_EQ(showAndTake() >= 0, !c.counted || c.boxOwed);
        EXPECT_EQ(profile()->getConLoginDays(), counter + 1);
        EXPECT_EQ(GiftBoxModule::getInstance()->getGiftColNum(), boxes + 1);
        EXPECT_EQ(store()->getIntegerForKey(DailyLoginLayer::kOwedBoxKey, 0), 0);
        EXPECT_EQ(showAndTake(), -1) << "no second box that day";
    }
}

}  // namespace
