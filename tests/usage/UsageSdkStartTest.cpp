// The usage tracking as the SDK start and its lifecycle hooks drive it: the
// first start keeps the first launch's time, the launch is a use, the
// background banks the seconds, the next day's launch is a return day.
#include "GameTimeDataMonitor.h"
#include "QuorvidRetained.h"
#include "QuorvidSdk.h"
#include "UsageTestSupport.h"

namespace {

class UsageSdkStartTest : public UsageTestFixture {
protected:
    static void start() { QuorvidSdk::getInstance()->init(nullptr, 4, 4); }
    static QuorvidRetained* tracker() { return QuorvidRetained::getInstance(); }
};

TEST_F(UsageSdkStartTest, TheStartAndTheHooksCountUsesSecondsAndReturnDays) {
    setClock(kDayStart + 9 * 3600);
    start();
    const int day0 = static_cast<int>(kDayStart / kDay);
    EXPECT_EQ(tracker()->getClientLoginDay(), day0);
    EXPECT_EQ(tracker()->getLoginNumForDay(day0), 1);
    EXPECT_EQ(tracker()->getGroup1_10(), 4);
    EXPECT_EQ(storedInt("return_levelType"), 4) << "the group is the level type";
    step(60, 5);
    QuorvidSdk::getInstance()->onAppEnterBackground();
    EXPECT_EQ(tracker()->getUseSecForDay(day0), 60);
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("GameLoginAndPlayTimeVector"), "[60]");
    setClock(clock() + 600);
    QuorvidSdk::getInstance()->onAppEnterForeground();
    EXPECT_EQ(tracker()->getLoginNumForDay(day0), 2);

    relaunch();
    setClock(kDayStart + kDay + 10 * 3600);
    start();
    step(30, 5);
    QuorvidSdk::getInstance()->onAppEnterBackground();
    EXPECT_EQ(stored("ZUVReturnArray"), "1,0,0,0,0,0,0,0,0,0") << "interval day 1 came back";
    EXPECT_EQ(tracker()->getUseSecForDay(day0 + 1), 30);
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("GameLoginAndPlayTimeVector"), "[60, 30]");
}

}  // namespace
