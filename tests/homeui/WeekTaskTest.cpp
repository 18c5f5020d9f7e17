// The weekly task on a launched app under a faked week (the device clock and
// the server time moved day by day from Monday): the task of each weekday with
// its target, its save file, the one-time 100 coins (paid once across failing
// writes, kills and restarts), the Friday streak, and its two popups (a
// weekend task's empty bar included).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreFunc.h"
#include "HomeFixture.h"
#include "ProtoCommon.pb.h"
#include "TimeModule.h"
#include "components/Activity/WeekTaskDay5UI.h"
#include "components/Activity/WeekTaskModule.h"
#include "components/Activity/WeekTaskUI.h"
#include "core/gamedata/ItemModule.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/2d/Label.h"
#include "engine/2d/ProgressTimer.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "support/WriteFail.h"
#include "support/WriteKill.h"

namespace {

// Seconds in one day. moveTo multiplies it by a day index that starts at 0 on Monday.
constexpr int64_t kDay = 86400;

// Fixture over the app's own singletons and save files. A test sets the time with moveTo, puts a
// record on disk with restartWith, and reads results from the module (task), the file (saved) or
// the balance (coins). Dropping a module with resetForTest leaves its file in place, so the next
// getInstance behaves like a new start that reads the file.
class WeekTaskTest : public HomeFixture {
protected:
    // By the end the module exists and a record is on disk, but no server time has arrived. A test
    // that needs the task of a certain day has to call moveTo first.
    void SetUp() override {
        HomeFixture::SetUp();
        launchToHomePage();
    }
    // Day d of the week from Monday (0) at 10:00 UTC, the server agreeing.
    static int64_t moveTo(int d, int64_t extraSeconds = 0) {
        // extraSeconds counts from 10:00 of day d: moveTo(1, 3 * 3600) is Tuesday 13:00, and
        // moveTo(2, -10 * 3600) is Wednesday 00:00.
        const int64_t now = static_cast<int64_t>(kMonday) + d * kDay + extraSeconds;
        engine::Clock::getInstance().setUnixTimeForTest(static_cast<double>(now));
        // The announcement comes last because it refreshes the task at once; by then the device
        // clock already shows the same moment.
        TimeModule::getInstance()->onServerTime(now);
        // Callers without extraSeconds add 14 * 3600 to this 10:00 to get the midnight at which
        // the task ends.
        return now;
    }
    // Asks for the instance at each call. A pointer kept across resetForTest would refer to the
    // dropped module, so tests go through this helper instead.
    static WeekTaskModule* task() { return WeekTaskModule::getInstance(); }
    static std::string savePath() { return CoreFunc::getWritablePath() + WeekTaskModule::kSaveFileName; }
    static bool saveExists() { return engine::FileUtils::getInstance()->isFileExist(savePath()); }
    // Reads the file and not the module, so it shows what a restart would find. EXPECT is used
    // because ASSERT cannot stand in a function that returns a value; after a failed load the
    // message is returned as it is.
    static ProtoCommon::WeekTaskData saved() {
        ProtoCommon::WeekTaskData data;
        EXPECT_TRUE(CoreFunc::protobufLoad(WeekTaskModule::kSaveFileName, data));
        return data;
    }
    // A restart that finds data in the save file.
    static void restartWith(const ProtoCommon::WeekTaskData& data) {
        // The running module goes before the file is written, so the next task() builds a new one
        // from data and not from what the old one held in memory.
        WeekTaskModule::resetForTest();
        // A failed ASSERT here leaves this helper, not the calling test; the test goes on and its
        // own checks run as well.
        ASSERT_TRUE(CoreFunc::protobufSave(WeekTaskModule::kSaveFileName, data));
    }
    // A finished task whose count equals its target and whose reward is not marked as taken.
    // weekday counts from Sunday as 0, unlike the day index of moveTo, so doneTask(1, ...) belongs
    // with moveTo(0): both mean Monday.
    static ProtoCommon::WeekTaskData doneTask(int weekday, int64_t endTime) {
        ProtoCommon::WeekTaskData data;
        data.set_taskstate(WeekTaskState_Done);
        data.set_tasktype(weekday);
        data.set_completedcount(WeekTaskModule::getSucessedCount(weekday));
        data.set_taskendtime(endTime);
        return data;
    }
    static int coins() { return ItemModule::getInstance()->getGoldCoins(); }
};

TEST_F(WeekTaskTest, AFirstStartWritesAFreshRecordAndTrustedTimeMakesTheTaskOfTheDay) {
    // Guards the premise: if server time had arrived during the launch, the record below would
    // already be the task of a day.
    ASSERT_FALSE(TimeModule::getInstance()->isServerTimeOK());
    // The home page's task button read the task as it entered the scene.
    ASSERT_TRUE(saveExists()) << "the first start wrote its record";
    EXPECT_EQ(task()->getTaskInfo().taskstate(), WeekTaskState_New);
    EXPECT_EQ(saved().taskstate(), WeekTaskState_New);
    // Type 1 is what the record holds before any server time. Together with the New state it does
    // not mean an active Monday task.
    EXPECT_EQ(saved().tasktype(), 1);

    const int64_t now = moveTo(2);  // Wednesday 10:00: the announcement refreshes the task
    // The file is read with no call on the module in between, so the announcement alone must have
    // chosen the task and saved it.
    const ProtoCommon::WeekTaskData data = saved();
    EXPECT_EQ(data.taskstate(), WeekTaskState_Active);
    EXPECT_EQ(data.tasktype(), 3);
    EXPECT_EQ(data.taskendtime(), now + 14 * 3600) << "the next midnight";
}

TEST_F(WeekTaskTest, EachDayOfTheWeekGetsItsOwnTaskAndTarget) {
    struct Day {
        const char* name;
        int weekday;
        int target;
    };
    // The row index counts from Monday for moveTo, while weekday is the stored task type and
    // counts from Sunday. Sunday is therefore row 6 with type 0. Both weekend days have target 0.
    const Day kWeek[] = {{"Monday", 1, 6},   {"Tuesday", 2, 3},  {"Wednesday", 3, 5}, {"Thursday", 4, 10},
                         {"Friday", 5, 4},   {"Saturday", 6, 0}, {"Sunday", 0, 0}};
    task();
    for (int d = 0; d < 7; ++d) {
        SCOPED_TRACE(kWeek[d].name);
        // The days pass in one running module, so each step also shows that the task of the day
        // before is replaced without a restart.
        const int64_t now = moveTo(d);
        const ProtoCommon::WeekTaskData info = task()->getTaskInfo();
        EXPECT_EQ(info.tasktype(), kWeek[d].weekday);
        EXPECT_EQ(info.taskstate(), WeekTaskState_Active);
        EXPECT_EQ(info.completedcount(), 0);
        EXPECT_EQ(info.taskendtime(), now + 14 * 3600);
        EXPECT_EQ(WeekTaskModule::getSucessedCount(info.tasktype()), kWeek[d].target);
        EXPECT_EQ(saved().tasktype(), kWeek[d].weekday) << "written at once";
        // Monday gives 0 of 6, but Saturday would give 0 / 0, which is NaN. EXPECT_FLOAT_EQ fails
        // on NaN, so a missing guard for target 0 would show here.
        EXPECT_FLOAT_EQ(task()->getTaskProgress(), 0.f) << "nothing counted, and no division on a weekend";
    }
    EXPECT_FALSE(WeekTaskModule::isUnlock()) << "closed in every case";
}

TEST_F(WeekTaskTest, ARefreshOnTheSameDayWritesNothingAndMidnightReplacesTheTask) {
    moveTo(1);
    task();
    ASSERT_EQ(task()->getTaskInfo().tasktype(), 2);
    // With the file gone, any later write brings it back, which makes even a write of identical
    // content visible.
    ASSERT_TRUE(engine::FileUtils::getInstance()->removeFile(savePath()));
    moveTo(1, 3 * 3600);  // Tuesday 13:00
    // moveTo has already refreshed through the announcement; this direct call checks the second
    // way in.
    task()->refresh();
    EXPECT_FALSE(saveExists()) << "an active task of the day is left as it is";

    // Past midnight a done, unpaid task is lost with its day.
    restartWith(doneTask(2, static_cast<int64_t>(kMonday) + kDay + 14 * 3600));
    // The clock still says Tuesday 13:00, before the stored end, so the restart keeps the finished
    // task.
    EXPECT_EQ(task()->getTaskInfo().taskstate(), WeekTaskState_Done);
    // This is exactly the stored end: 2 * 86400 - 36000 and 86400 + 50400 are both 136800 seconds
    // after kMonday. A task is thus over at its end time, not one second later.
    moveTo(2, -10 * 3600);  // Wednesday 00:00
    EXPECT_EQ(task()->getTaskInfo().tasktype(), 3);
    EXPECT_EQ(task()->getTaskInfo().taskstate(), WeekTaskState_Active);
    // The new Wednesday task is active with nothing reached, so there is no reward to take, and
    // Tuesday's is not carried over.
    EXPECT_FALSE(task()->getReward());
}

TEST_F(WeekTaskTest, ADoneTaskPaysItsHundredCoinsOnceOnItsOwnDay) {
    const int64_t now = moveTo(0);
    // The end lies ahead of the current time, so the record counts as today's task and is not
    // replaced when it is read.
    restartWith(doneTask(1, now + 14 * 3600));
    const int before = coins();
    EXPECT_TRUE(task()->getReward());
    EXPECT_EQ(coins(), before + 100);
    // The mark has to be on disk, not just in memory, because the restart below relies on it to
    // refuse a second payment.
    EXPECT_TRUE(saved().rewardtaken());
    EXPECT_FALSE(task()->getReward());
    WeekTaskModule::resetForTest();  // and after a restart
    EXPECT_FALSE(task()->getReward());
    EXPECT_EQ(coins(), before + 100);

    // A done task read on a Saturday pays nothing.
    const int64_t saturday = moveTo(5);
    // The target of type 6 is 0, so doneTask stores a count of 0 that already equals it. The Done
    // state alone must not be enough for a payment.
    restartWith(doneTask(6, saturday + 14 * 3600));
    EXPECT_EQ(task()->getTaskInfo().tasktype(), 6);
    EXPECT_FALSE(task()->getReward());
    EXPECT_EQ(coins(), before + 100);
}

TEST_F(WeekTaskTest, TheCoinsOfATakenRewardArePaidOnceWhateverWriteFailsOrIsKilled) {
    using Stage = write_kill::Stage;
    const int64_t now = moveTo(0);
    // Each task its own end, so each is a reward of its own.
    int64_t end = now + 14 * 3600;
    // Drops both modules, so the balance and the task are read back from their files as after a
    // real restart. Resetting one of them would leave the other with values that may never have
    // reached the disk.
    const auto relaunch = [] {
        WeekTaskModule::resetForTest();
        ItemModule::resetForTest();
        task();  // a start reads the task
    };

    // Failing writes: nothing paid, logged; the next try pays once.
    for (const char* failing : {WeekTaskModule::kSaveFileName, ItemModule::kSaveFileName}) {
        SCOPED_TRACE(failing);
        // Each round moves the end one second earlier. The tasks are all Monday tasks, and the
        // differing end is what keeps one round's reward from being taken for another's.
        restartWith(doneTask(1, --end));
        // The balance is read anew in each round, since the rounds before have added their coins.
        const int before = coins();
        {
            // The failure lasts for this block. The relaunch after it writes normally, so the
            // later payment can reach the disk.
            write_fail::FailingWrites writes(failing);
            engine::LogCapture log;
            EXPECT_FALSE(task()->getReward());
            EXPECT_EQ(coins(), before);
            EXPECT_TRUE(log.contains("not paid"));
        }
        relaunch();
        // The result is left unchecked on purpose: the coins may come from the relaunch, which
        // settles a debt, or from this call. What counts is that both together give 100.
        task()->getReward();
        EXPECT_EQ(coins(), before + 100);
        relaunch();
        EXPECT_FALSE(task()->getReward());
        EXPECT_EQ(coins(), before + 100) << "once";
    }

    // The rows follow the writes of one getReward in order: the task file with the taken mark and
    // the debt, the item file with the coins, then the task file again without the debt, which the
    // 2 in the last row selects. taken says whether the mark had reached the disk when the kill
    // came.
    const struct {
        const char* what;
        write_kill::KillPoint at;
        bool taken;
    } kills[] = {
        {"the taken mark half written", {WeekTaskModule::kSaveFileName, Stage::TemporaryHalfWritten}, false},
        {"the taken mark on disk, nothing paid", {WeekTaskModule::kSaveFileName, Stage::Renamed}, true},
        {"the payment half written", {ItemModule::kSaveFileName, Stage::TemporaryHalfWritten}, true},
        {"the payment on disk, the task still owing", {ItemModule::kSaveFileName, Stage::Renamed}, true},
        {"the task's debt cleared", {WeekTaskModule::kSaveFileName, Stage::Renamed, 2}, true},
    };
    for (const auto& k : kills) {
        SCOPED_TRACE(k.what);
        restartWith(doneTask(1, --end));
        // Loads the record before the balance is noted, so that nothing a start does falls between
        // before and the kill.
        task();
        const int before = coins();
        // If the kill point were not reached, the checks below would describe an undisturbed
        // payment; the ASSERT rules that out.
        ASSERT_TRUE(write_kill::killedDuring(k.at, [] { task()->getReward(); }));
        relaunch();
        // With the mark on disk, the relaunch must end at before + 100 in four different
        // situations. In rows two and three it still has to pay; in row four the coins are already
        // saved while the task still owes them, so it must not pay again.
        EXPECT_EQ(coins(), k.taken ? before + 100 : before) << "a start pays what the task owes";
        // Without the mark nothing was promised, so the player can still take the reward now. With
        // it, the start has settled everything and the call is refused.
        EXPECT_EQ(task()->getReward(), !k.taken);
        relaunch();
        EXPECT_EQ(coins(), before + 100) << "paid once";
        EXPECT_FALSE(saved().has_owedreward());
    }
}

TEST_F(WeekTaskTest, LosingTheLastLevelOnAFridayBreaksTheStreak) {
    moveTo(4);
    // The pair is the completed count and the task type: two wins on Friday's task, whose target
    // is 4.
    task()->setCurrentTask({2, 5});
    const int last = MPlayerData::getInstance()->getLastLevel();
    task()->onLevelFailed(last + 1);
    EXPECT_EQ(task()->getTaskInfo().completedcount(), 2) << "another level changes nothing";
    // Going home from the last level ends the streak just as failing it does; other levels are
    // ignored, as the check before shows.
    task()->onLevelBackHome(last);
    EXPECT_EQ(task()->getTaskInfo().completedcount(), 0);
    EXPECT_EQ(saved().completedcount(), 0);

    // A Friday streak not done does not survive a restart either.
    task()->setCurrentTask({3, 5});
    // The count was 3 of 4, so the task was not done and the new module starts the streak again
    // from 0.
    WeekTaskModule::resetForTest();
    EXPECT_EQ(task()->getTaskInfo().completedcount(), 0);
}

TEST_F(WeekTaskTest, WipeClearsTheShownFlag) {
    moveTo(0);
    task()->setWeekTaskShown(true);
    EXPECT_TRUE(saved().weektaskshown());
    // The file is checked besides the module because a flag cleared in memory alone would be back
    // after a restart.
    task()->wipe();
    EXPECT_FALSE(task()->isWeekTaskShown());
    EXPECT_FALSE(saved().weektaskshown());
    EXPECT_EQ(saved().taskstate(), WeekTaskState_New);
}

TEST_F(WeekTaskTest, TheMondayToThursdayPopupShowsTheDayAndItsProgress) {
    moveTo(1);  // Tuesday 10:00
    // One of Tuesday's three levels, which gives the labels 1 and 3 and a bar at 100 / 3 percent.
    task()->setCurrentTask({1, 2});
    int closed = 0;
    WeekTaskUI* popup = WeekTaskUI::popup([&closed] { ++closed; });
    ASSERT_NE(popup, nullptr);
    // Closing takes the popup out of the scene, which may release its last reference. The extra
    // one keeps it alive for the getParent check and is given back by release at the end.
    popup->retain();
    EXPECT_EQ(popup->getParent(), TQSceneMng::getInstance()->getCurrentScene());
    for (int day = 1; day <= 4; ++day)
        for (const char* prefix : {"banner_day", "picon_day", "titile_day"})
            EXPECT_EQ(popup->getCcbVarByName<engine::Node>(prefix + std::to_string(day))->isVisible(), day == 2)
                << prefix << day;
    EXPECT_EQ(popup->getCcbVarByName<engine::Label>("lbl_current")->getString(), "1");
    EXPECT_EQ(popup->getCcbVarByName<engine::Label>("lbl_total")->getString(), "3");
    EXPECT_NEAR(popup->getCcbVarByName<engine::ProgressTimer>("progress")->getPercentage(), 100.f / 3.f, 0.01f);
    EXPECT_EQ(popup->getCcbVarByName<engine::Label>("task_desc")->getString(), "Tuesday: pass 3 levels");
    // From 10:00 to midnight 14 hours are left, so the countdown starts at 14:00:00.
    EXPECT_EQ(popup->getCcbVarByName<engine::Label>("lbl_hour")->getString(), "14");
    EXPECT_EQ(popup->getCcbVarByName<engine::Label>("lbl_min")->getString(), "00");
    EXPECT_FALSE(popup->getCcbVarByName<engine::Node>("btn_gotreward")->isVisible());
    EXPECT_TRUE(popup->getCcbVarByName<engine::Node>("countdown")->isVisible());
    frame();
    // In 2.5 seconds the countdown ticks twice: 14:00:00 becomes 13:59:58, which changes the hour
    // label too.
    step(2.5f);
    EXPECT_EQ(popup->getCcbVarByName<engine::Label>("lbl_hour")->getString(), "13");
    EXPECT_EQ(popup->getCcbVarByName<engine::Label>("lbl_sec")->getString(), "58") << "once a second";

    // The reward button on an unfinished task pays nothing and still closes, once.
    const int before = coins();
    // The reward button already starts the closing. The close click right after it falls into the
    // running animation and must not call the callback a second time.
    popup->onClickGetReward();
    popup->onCloseClick();
    EXPECT_EQ(coins(), before);
    // Waits for the length of the closing animation plus a margin; the callback and the removal
    // are checked after that.
    step(popup->getAnimTime("out") + 0.1f);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(popup->getParent(), nullptr);
    popup->release();
}

TEST_F(WeekTaskTest, AWeekendTaskShowsAnEmptyBar) {
    moveTo(5);  // Saturday: target 0
    // A count of 1 against target 0 would make the bar 1 / 0. The popup has to treat a zero target
    // as an empty bar.
    task()->setCurrentTask({1, 6});
    WeekTaskUI* popup = WeekTaskUI::popup(nullptr);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getTarget(), 0);
    EXPECT_FLOAT_EQ(popup->getCcbVarByName<engine::ProgressTimer>("progress")->getPercentage(), 0.f);
    EXPECT_EQ(popup->getCcbVarByName<engine::Label>("lbl_total")->getString(), "0");
}

TEST_F(WeekTaskTest, UpdateProgressSetsTheBarAndPreparesItsAnimationWithoutRunningIt) {
    moveTo(1);
    task()->setCurrentTask({1, 2});
    WeekTaskUI* popup = WeekTaskUI::popup(nullptr);
    ASSERT_NE(popup, nullptr);
    auto* bar = popup->getCcbVarByName<engine::ProgressTimer>("progress");
    // The speeds worked out: (0.85 - 0.25) / 0.3 is 2, equal values give 0, and (0.7 - 1) / 0.3 is
    // -1, so a falling bar has a negative speed.
    const struct {
        float value, target, speed;
    } cases[] = {{0.25f, 0.85f, 2.f}, {0.5f, 0.5f, 0.f}, {1.f, 0.7f, -1.f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        popup->updateProgress(c.value, c.target);
        EXPECT_FLOAT_EQ(bar->getPercentage(), c.value * 100.f);
        EXPECT_FLOAT_EQ(popup->getProgressGoal(), c.target);
        EXPECT_NEAR(popup->getProgressSpeed(), c.speed, 1e-5f) << "(target - value) / 0.3 a second";
        // A full second is longer than the 0.3 seconds the speed is made for, so a running
        // animation would have reached its goal by now.
        step(1.f);
        EXPECT_FLOAT_EQ(bar->getPercentage(), c.value * 100.f) << "the frames do not animate it";
    }
}

TEST_F(WeekTaskTest, TheFridayPopupDrawsTheStreakAsMarksAndAPlane) {
    moveTo(4);
    task()->setCurrentTask({0, 5});
    // This popup stays in the scene for the rest of the test, which is why the search further down
    // has to pass over it.
    WeekTaskDay5UI* empty = WeekTaskDay5UI::popup(nullptr);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getCcbVarByName<engine::Node>("plane")->getPosition(), empty->getPlaneHome());
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(empty->getCcbVarByName<QCoreLayer>("anchor_" + std::to_string(i) + "_bow")->getRunningSequenceName(),
                  "1");

    task()->setCurrentTask({2, 5});
    ProtoCommon::WeekTaskData data = task()->getTaskInfo();
    data.set_showncount(1);
    restartWith(data);
    // Set again because the restart drops an unfinished Friday streak; without this line the popup
    // would show a count of 0.
    task()->setCurrentTask({2, 5});
    bool opened = false;
    ASSERT_TRUE(task()->showTaskUI([&opened] { opened = true; }));
    WeekTaskDay5UI* popup = nullptr;
    // showTaskUI returns just a bool, so the popup has to be found among the children of the scene
    // by its type.
    for (engine::Node* child : TQSceneMng::getInstance()->getCurrentScene()->getChildren())
        if (auto* found = dynamic_cast<WeekTaskDay5UI*>(child); found && found != empty) popup = found;
    ASSERT_NE(popup, nullptr) << "a Friday task opens the Friday popup";
    // A count of 2 switches the first mark to "2". The second mark, where the plane stands, still
    // plays "1".
    const char* marks[] = {"2", "1", "1", "1"};
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(popup->getCcbVarByName<QCoreLayer>("anchor_" + std::to_string(i) + "_bow")->getRunningSequenceName(),
                  marks[i - 1])
            << i;
    engine::Node* mark2 = popup->getCcbVarByName<engine::Node>("anchor_2_bow");
    // The mark sits inside an anchor node, and the plane is compared with the position of that
    // anchor, not with the mark's own position.
    EXPECT_FLOAT_EQ(popup->getCcbVarByName<engine::Node>("plane")->getPositionX(), mark2->getParent()->getPositionX());
    // The plane moves sideways only: its height stays that of its home position.
    EXPECT_FLOAT_EQ(popup->getCcbVarByName<engine::Node>("plane")->getPositionY(), popup->getPlaneHome().y);
    // Two of Friday's four wins.
    EXPECT_FLOAT_EQ(popup->getCcbVarByName<engine::ProgressTimer>("progress")->getPercentage(), 50.f);
}

}  // namespace
