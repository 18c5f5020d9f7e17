// The usage tracking as the SDK start and its lifecycle hooks drive it: the
// first start keeps the first launch's time, the launch is a use, the
// background banks the seconds, the next day's launch is a return day.
#include "GameTimeDataMonitor.h"
#include "QuorvidRetained.h"
#include "QuorvidSdk.h"
#include "UsageTestSupport.h"
#include "engine/network/HttpClient.h"
#include "gtuser2/GTUser.h"
#include "sdk/GatewayTestSupport.h"

namespace {

class UsageSdkStartTest : public UsageTestFixture {
protected:
    void SetUp() override {
        UsageTestFixture::SetUp();
        // Every gateway answers with the server date and an acceptance.
        gateway.script(std::vector<ScriptedReply>(40, {200, "{\"data\": 1798000000, \"status\": 1}"}));
    }
    void TearDown() override {
        engine::HttpClient::resetForTest();
        UsageTestFixture::TearDown();
    }
    void start() {
        gateway.pointAddresses();
        QuorvidSdk::getInstance()->init(nullptr, kLevelType, kGroup);
        // Frames of no time: the clock the counts read stays where the test put it.
        ASSERT_TRUE(waitForReplies());
    }
    static QuorvidRetained* tracker() { return QuorvidRetained::getInstance(); }
    static constexpr int kLevelType = 3;
    static constexpr int kGroup = 7;
    ScriptedGateway gateway;
};

TEST_F(UsageSdkStartTest, TheStartAndTheHooksCountUsesSecondsAndReturnDays) {
    setClock(kDayStart + 9 * 3600);
    start();
    const int day0 = static_cast<int>(kDayStart / kDay);
    EXPECT_EQ(tracker()->getClientLoginDay(), day0);
    EXPECT_EQ(tracker()->getLoginNumForDay(day0), 1);
    EXPECT_EQ(gtuser2::GTUser::getInstance()->getUserTotalUseCount(), 1)
        << "the usage client counts the launch";
    EXPECT_EQ(gtuser2::GTUser::getInstance()->getUserGroup(), kGroup);
    EXPECT_EQ(tracker()->getGroup1_10(), kGroup);
    EXPECT_EQ(storedInt("return_levelType"), kLevelType) << "the level type, not the group";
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
