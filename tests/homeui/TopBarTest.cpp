// The home page's top bar and its lives counter: lives refilled by the stored
// life time under a stepped device clock, the countdown labels, the layouts,
// across a restart of the app and with the device clock set back.
#include "AppSingletons.h"
#include "HomeFixture.h"
#include "components/GamePower/GamePowerLifeLuckLayer.h"
#include "components/HomeUI/LifeValueNode.h"
#include "components/HomeUI/MTopbar.h"
#include "components/HomeUI/UnlimitedLivesTips.h"
#include "core/gamedata/ItemModule.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/2d/Label.h"
#include "engine/base/Clock.h"

namespace {

class TopBarTest : public HomeFixture {
protected:
    static MTopbar* bar() { return MTopbar::getInstance(); }
    static LifeValueNode* lives() { return bar() ? bar()->getLifeValueNode() : nullptr; }
    static std::string text(const char* name) { return lives()->getCcbVarByName<engine::Label>(name)->getString(); }
    static bool visible(const char* name) { return lives()->getCcbVarByName<engine::Node>(name)->isVisible(); }
    static long now() { return static_cast<long>(engine::Clock::getInstance().unixTimeSeconds()); }
    // Lives held and the refill period's start so many seconds ago, on a counter
    // that has been refreshed.
    static void holdLives(int count, long secondsAgo) {
        MPlayerData* player = MPlayerData::getInstance();
        player->setLife(count);
        player->setLifeTime(now() - secondsAgo);
        lives()->refresh();
    }
    void launch() {
        launchToHomePage();
        ASSERT_NE(bar(), nullptr);
        ASSERT_NE(lives(), nullptr);
        ASSERT_EQ(bar(), home()->getTopBar()) << "the home page's own top bar";
    }
};

TEST_F(TopBarTest, RefillAndCountdownLabelsByTheStoredLifeTime) {
    launch();
    MPlayerData* player = MPlayerData::getInstance();
    const struct {
        int lives;
        long elapsed;
        int livesAfter;
        long storedAgo;  // the stored life time afterwards, seconds before now
        const char* minute;
        const char* second;
    } cases[] = {
        {3, 4000, 5, 400, "23", "20"},   // two lives earned, the time moves on by 3600 s
        {4, 1799, 4, 1799, "00", "01"},  // one second short of a life
        {4, 1800, 5, 0, "30", "00"},     // the life arrives in this tick
        {2, -100, 2, -100, "31", "40"},  // a device clock 100 s behind the stored time
    };
    for (const auto& c : cases) {
        holdLives(c.lives, c.elapsed);
        bar()->updateTime(0.f);
        EXPECT_EQ(player->getLife(), c.livesAfter) << c.elapsed;
        EXPECT_EQ(player->getLifeTime(), now() - c.storedAgo) << c.elapsed;
        EXPECT_EQ(text("lbMinute"), c.minute) << c.elapsed;
        EXPECT_EQ(text("lbSecond"), c.second) << c.elapsed;
        EXPECT_EQ(text("label_count"), std::to_string(c.livesAfter)) << c.elapsed;
    }
    // Full lives: the labels are left as they were.
    holdLives(5, 0);
    bar()->updateTime(0.f);
    EXPECT_EQ(text("lbMinute"), "31") << "as the last tick below full wrote it";
    EXPECT_TRUE(visible("life_full"));
    EXPECT_FALSE(visible("cd_normal"));
}

TEST_F(TopBarTest, TheSteppedClockRefillsALifeOnScreenAndAcrossARestart) {
    // A returning player: the home page stays up from the launch on.
    MPlayerData::getInstance()->unLockLevel(1, 3);
    launch();
    MPlayerData* player = MPlayerData::getInstance();
    player->subLife(2);
    ASSERT_EQ(player->getLife(), 3);
    step(2.f);
    EXPECT_EQ(text("lbMinute"), "29");
    EXPECT_EQ(text("lbSecond"), "58") << "the counter ticks with the engine's clock";
    // Half an hour of device time passes while the home page is up.
    engine::Clock::getInstance().advanceWallTime(1800.0 - 2.0);
    step(1.1f);
    EXPECT_EQ(player->getLife(), 4) << "one life after 1800 s";
    EXPECT_EQ(text("label_count"), "4");

    // The app ends and starts again 1000 s later: the stored time carries the refill on.
    const long lifeTime = player->getLifeTime();
    const double restart = engine::Clock::getInstance().unixTime() + 1000.0;
    resetAppSingletons();
    resetEngine();
    engine::Clock::getInstance().setUnixTimeForTest(restart);
    launch();
    EXPECT_EQ(MPlayerData::getInstance()->getLifeTime(), lifeTime);
    EXPECT_EQ(MPlayerData::getInstance()->getLife(), 4);
    step(1.f);
    const int left = 1800 - static_cast<int>(now() - lifeTime);
    char minute[8], second[8];
    std::snprintf(minute, sizeof(minute), "%02d", left / 60);
    std::snprintf(second, sizeof(second), "%02d", left % 60);
    EXPECT_EQ(text("lbMinute"), minute);
    EXPECT_EQ(text("lbSecond"), second);
}

TEST_F(TopBarTest, UnlimitedLivesCountdownLayoutAndTheTip) {
    launch();
    MPlayerData* player = MPlayerData::getInstance();
    player->subLife(2);
    player->setInfinitLifeCD(3725);
    lives()->refresh();
    bar()->updateTime(0.f);
    EXPECT_EQ(text("lbhour3"), "01");
    EXPECT_EQ(text("lbMinute3"), "02");
    EXPECT_EQ(text("lbSecond3"), "05");
    EXPECT_TRUE(visible("life5_infinity"));
    EXPECT_FALSE(visible("label_count"));
    for (const char* six : {"icon6", "life6_nomal", "life6_infinity", "life6_full"}) EXPECT_FALSE(visible(six)) << six;

    // The counter's "+" shows the tip; the same instance comes back after a close.
    lives()->onLifeAddClick();
    UnlimitedLivesTips* tips = UnlimitedLivesTips::getInstance();
    ASSERT_NE(tips, nullptr);
    EXPECT_TRUE(tips->isShown());
    player->setInfinitLifeCD(59);
    tips->timerTick();
    EXPECT_EQ(tips->getCcbVarByName<engine::Label>("lbSecond")->getString(), "59");
    EXPECT_EQ(tips->getCcbVarByName<engine::Label>("lbMinute")->getString(), "00");
    tips->onButtonClick(nullptr, {});
    step(0.5f);
    EXPECT_FALSE(tips->isShown());
    lives()->onLifeAddClick();
    EXPECT_EQ(UnlimitedLivesTips::getInstance(), tips);

    // The tick after unlimited lives end brings the normal layout back with the stored count.
    player->setInfinitLifeCD(0);
    bar()->updateTime(0.f);
    EXPECT_TRUE(visible("label_count"));
    EXPECT_EQ(text("label_count"), "3");
    EXPECT_TRUE(visible("life5_normal"));
}

TEST_F(TopBarTest, TheLivesButtonOpensTheLuckyLifePopupOnTheHomeScene) {
    launch();
    MPlayerData::getInstance()->subLife(1);
    bar()->onLifeAddClick();
    EXPECT_NE(shown<GamePowerLifeLuckLayer>(), nullptr);
    EXPECT_EQ(bar()->getGolds(), ItemModule::getInstance()->getGoldCoins());
}

}  // namespace
