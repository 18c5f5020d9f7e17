// The weekly task's home button as the home page reads it: hidden while the
// task is closed (untrusted time answers without reading the task), the day's
// progress with a weekend task's empty bar, the countdown refreshed once a
// second, and a click that opens the day's popup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreFunc.h"
#include "HomeFixture.h"
#include "TimeModule.h"
#include "components/Activity/WeekTaskModule.h"
#include "components/Activity/WeekTaskShortcutUI.h"
#include "components/Activity/WeekTaskUI.h"
#include "engine/2d/Label.h"
#include "engine/2d/ProgressTimer.h"
#include "engine/base/Clock.h"

namespace {

constexpr int64_t kDay = 86400;

class WeekTaskShortcutTest : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        launchToHomePage();
    }
    // Day d of the week from Monday (0) at 10:00 UTC, the server agreeing.
    static void moveTo(int d) {
        const int64_t now = static_cast<int64_t>(kMonday) + d * kDay;
        engine::Clock::getInstance().setUnixTimeForTest(static_cast<double>(now));
        TimeModule::getInstance()->onServerTime(now);
    }
    static WeekTaskShortcutUI* button() {
        return page() ? page()->getWeekTaskShortcutUI() : nullptr;
    }
    static std::string text(const char* label) {
        return button()->getCcbVarByName<engine::Label>(label)->getString();
    }
    static float percent() {
        return button()->getCcbVarByName<engine::ProgressTimer>("progress")->getPercentage();
    }
    // Puts shown count into the task as a restart after that many shown levels does.
    static void useTask(int weekday, int count) {
        ProtoCommon::WeekTaskData data = WeekTaskModule::getInstance()->getTaskInfo();
        data.set_tasktype(weekday);
        data.set_completedcount(count);
        data.set_showncount(count);
        data.set_taskstate(WeekTaskState_Active);
        data.set_taskendtime(static_cast<int64_t>(kMonday) + 7 * kDay);
        WeekTaskModule::resetForTest();
        ASSERT_TRUE(CoreFunc::protobufSave(WeekTaskModule::kSaveFileName, data));
    }
};

TEST_F(WeekTaskShortcutTest, TheHomePageHoldsTheButtonHiddenWhileTheTaskIsClosed) {
    ASSERT_NE(button(), nullptr) << "read with the home page under its own loader";
    page()->relocate();
    EXPECT_FALSE(button()->isVisible());
    // Untrusted time: the answer comes without reading the task.
    ASSERT_FALSE(TimeModule::getInstance()->isServerTimeOK());
    const int shownBefore = button()->getShownTask().tasktype();
    WeekTaskModule::getInstance()->setCurrentTask({1, shownBefore == 2 ? 3 : 2});
    EXPECT_FALSE(button()->isShow());
    EXPECT_EQ(button()->getShownTask().tasktype(), shownBefore);
    // Trusted time on a Tuesday with a started task: still closed.
    moveTo(1);
    EXPECT_FALSE(button()->isShow());
    EXPECT_EQ(button()->getShownTask().tasktype(), 2) << "read this time";
}

TEST_F(WeekTaskShortcutTest, ProgressShowsTheShownCountAgainstTheDayTarget) {
    struct Case {
        const char* what;
        int day;  // from Monday 0
        int count;
        const char* total;
        float percent;
    };
    const Case cases[] = {
        {"Tuesday, 1 of 3", 1, 1, "3", 100.f / 3.f},
        {"Thursday, 5 of 10", 3, 5, "10", 50.f},
        {"Saturday: target 0, an empty bar", 5, 1, "0", 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        moveTo(c.day);
        useTask(c.day + 1 == 7 ? 0 : c.day + 1, c.count);
        // Entering the scene again reads the task, as the home page's return does.
        button()->onExit();
        button()->onEnter();
        EXPECT_EQ(text("lbl_current"), std::to_string(c.count));
        EXPECT_EQ(text("lbl_total"), c.total);
        EXPECT_NEAR(percent(), c.percent, 0.01f);
        EXPECT_EQ(text("lbl_hour"), "14") << "10:00 leaves 14 hours to midnight";
        EXPECT_EQ(text("lbl_min"), "00");
        EXPECT_EQ(text("lbl_sec"), "00");
    }
}

TEST_F(WeekTaskShortcutTest, TheCountdownRefreshesOnceASecond) {
    moveTo(1);
    button()->onExit();
    button()->onEnter();
    frame();
    EXPECT_EQ(text("lbl_sec"), "00");
    // The frames at which the seconds change, over 3.5 s.
    std::vector<int> changes;
    std::string last = text("lbl_sec");
    for (int f = 1; f <= 210; ++f) {
        frame();
        if (text("lbl_sec") != last) changes.push_back(f);
        last = text("lbl_sec");
    }
    EXPECT_EQ(text("lbl_hour"), "13");
    ASSERT_GE(changes.size(), 2u);
    EXPECT_LE(changes.size(), 4u);
    for (size_t i = 1; i < changes.size(); ++i) EXPECT_GE(changes[i] - changes[i - 1], 59) << "once a second";
}

TEST_F(WeekTaskShortcutTest, AClickOpensTheDaysPopup) {
    moveTo(1);
    useTask(2, 1);
    button()->setVisible(true);
    const engine::Size size = button()->getContentSize();
    engine::TouchInjector::getInstance()->tap(
        button()->convertToWorldSpace(engine::Vec2(size.width / 2.f, size.height / 2.f)));
    frame();
    WeekTaskUI* popup = nullptr;
    for (engine::Node* child : scenes()->getCurrentScene()->getChildren())
        if (auto* found = dynamic_cast<WeekTaskUI*>(child)) popup = found;
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getShownTask().tasktype(), 2);
    EXPECT_EQ(button()->getShownTask().completedcount(), 1) << "the click read the task first";
}

TEST_F(WeekTaskShortcutTest, AnimatedProgressRunsFromTheShownCountToTheCount) {
    moveTo(1);  // Tuesday: target 3
    useTask(2, 1);
    WeekTaskModule::getInstance()->setCurrentTask({3, 2});  // two more levels passed, not yet shown
    button()->onExit();
    button()->onEnter();
    ASSERT_TRUE(WeekTaskModule::getInstance()->taskProgressChanged());
    button()->showProgress(0.5f);
    EXPECT_NEAR(percent(), 100.f / 3.f, 0.01f) << "from the shown count";
    EXPECT_EQ(text("lbl_current"), "1");
    step(0.6f);
    EXPECT_GT(percent(), 100.f / 3.f) << "under way after the delay";
    step(0.4f);
    EXPECT_NEAR(percent(), 100.f, 0.01f);
    EXPECT_EQ(text("lbl_current"), "3");
    EXPECT_FALSE(WeekTaskModule::getInstance()->taskProgressChanged()) << "the count is recorded as shown";
}

}  // namespace
