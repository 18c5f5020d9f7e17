// Lives over simulated hours of the device clock: losses, the refill at load,
// lives above the maximum, and the unlimited-lives countdown across restarts.
#include <climits>

#include "MMainUsedScene.h"
#include "PlayerDataFixture.h"
#include "TQSceneMng.h"
#include "components/GamePower/GamePowerLifeLuckLayer.h"
#include "components/GameUI/MNorGameScene.h"
#include "components/PromptBox/PromptBoxController.h"
#include "engine/2d/Scene.h"
#include "engine/base/Log.h"
#include "platform/HostJavaSide.h"

namespace {

class LivesTest : public PlayerDataFixture {
protected:
    static int storedLives() { return settings()->getIntegerForKey("UserData_PlayerLife", -1); }
    static long storedLifeTime() { return settings()->getIntegerForKey("UserData_PlayerLifeTime", 0); }
    static int storedCountdown() { return settings()->getIntegerForKey("InitLifeExpiredTimeCD", -1); }
};

TEST_F(LivesTest, NewPlayerStartsFull) {
    MPlayerData* profile = MPlayerData::getInstance();
    EXPECT_EQ(profile->getLife(), 5);
    EXPECT_TRUE(profile->isLifeFull());
    EXPECT_EQ(storedLives(), 5);
    EXPECT_EQ(storedLifeTime(), kStartTime);
    EXPECT_EQ(profile->turn2Second(), kStartTime);
}

TEST_F(LivesTest, LossesKeepTheStartOfTheRefillPeriod) {
    MPlayerData* profile = MPlayerData::getInstance();
    advance(100);
    profile->subLife(1);
    EXPECT_EQ(profile->getLife(), 4);
    EXPECT_EQ(storedLifeTime(), kStartTime + 100);
    EXPECT_GE(events("TOPBAR_INFO_UPDATE"), 1);

    advance(600);
    profile->subLife(1);
    EXPECT_EQ(profile->getLife(), 3);
    EXPECT_EQ(storedLifeTime(), kStartTime + 100);
    EXPECT_EQ(storedLives(), 3);
}

TEST_F(LivesTest, RefillAtLoadKeepsThePassedPartOfAPeriod) {
    MPlayerData* profile = MPlayerData::getInstance();
    profile->subLife(2);
    const long lifeTime = storedLifeTime();

    const struct {
        long after;  // seconds since the life time at the next start
        int lives;
        long lifeTimeMoved;
    } steps[] = {
        {1799, 3, 0},     // not a whole period yet
        {1800, 4, 1800},  // one life, the period restarts
    };
    for (const auto& s : steps) {
        engine::Clock::getInstance().setUnixTimeForTest(static_cast<double>(lifeTime + s.after));
        restart();
        EXPECT_EQ(MPlayerData::getInstance()->getLife(), s.lives) << s.after;
        EXPECT_EQ(storedLifeTime(), lifeTime + s.lifeTimeMoved) << s.after;
    }
}

TEST_F(LivesTest, LongAbsenceFillsUpToFive) {
    MPlayerData* profile = MPlayerData::getInstance();
    profile->subLife(2);
    const long lifeTime = storedLifeTime();
    advance(4000);
    restart();
    profile = MPlayerData::getInstance();
    EXPECT_EQ(profile->getLife(), 5);
    // 3600 seconds taken, 400 of the next period kept although the count is full.
    EXPECT_EQ(storedLifeTime(), lifeTime + 3600);
}

TEST_F(LivesTest, ClockSetBackTakesWholePeriods) {
    MPlayerData* profile = MPlayerData::getInstance();
    profile->subLife(1);  // 4 lives, life time = start
    advance(-1000);
    restart();
    EXPECT_EQ(MPlayerData::getInstance()->getLife(), 4);
    // The remainder has the sign of the elapsed time.
    EXPECT_EQ(storedLifeTime(), kStartTime);

    advance(-3000);  // 4000 before the life time
    restart();
    EXPECT_EQ(MPlayerData::getInstance()->getLife(), 2);
    EXPECT_EQ(storedLifeTime(), kStartTime - 4000 + 400);
}

TEST_F(LivesTest, LivesAboveTheMaximumAreKept) {
    MPlayerData* profile = MPlayerData::getInstance();
    profile->subLife(1);
    profile->addLife(3);
    EXPECT_EQ(profile->getLife(), 7);
    EXPECT_TRUE(profile->isLifeFull());
    advance(7200);
    restart();
    EXPECT_EQ(MPlayerData::getInstance()->getLife(), 7);
    MPlayerData::getInstance()->subLife(1);
    EXPECT_EQ(MPlayerData::getInstance()->getLife(), 6);
}

TEST_F(LivesTest, UnlimitedLivesHoldTheCountAndRunOut) {
    MPlayerData* profile = MPlayerData::getInstance();
    profile->subLife(2);
    profile->setInfinitLifeCD(100);
    EXPECT_EQ(storedCountdown(), 100);
    EXPECT_EQ(settings()->getStringForKey("InitLifeExpiredTimeCDSet"), std::to_string(kStartTime));
    EXPECT_EQ(profile->getLife(), 5);
    profile->subLife(1);
    profile->setLife(1);
    EXPECT_EQ(storedLives(), 3);

    for (int tick = 0; tick < 100; ++tick) {
        advance(1);
        profile->onTimerIntervalPerSeconds();
    }
    EXPECT_TRUE(profile->isInfinitLifeExpired());
    EXPECT_EQ(profile->getLife(), 3);
    // Stored on ticks 1 and 62: the first, then every 61st.
    EXPECT_EQ(storedCountdown(), 38);
    profile->subLife(1);
    EXPECT_EQ(profile->getLife(), 2);
}

TEST_F(LivesTest, CountdownSurvivesARestart) {
    MPlayerData::getInstance()->setInfinitLifeCD(600);
    advance(250);
    restart();
    EXPECT_EQ(MPlayerData::getInstance()->getInfinitLifeCD(), 350);
    EXPECT_EQ(storedCountdown(), 350);

    // Back from the background after the countdown has run out.
    advance(1000);
    MPlayerData::getInstance()->initInfinityLifeTime();
    EXPECT_EQ(MPlayerData::getInstance()->getInfinitLifeCD(), 0);
    EXPECT_TRUE(MPlayerData::getInstance()->isInfinitLifeExpired());
}

TEST_F(LivesTest, DamagedStoredCountsAreTakenInRange) {
    // -1 is the new player's "absent"; any other negative count is damage.
    for (const int stored : {-2, INT_MIN}) {
        settings()->setIntegerForKey("UserData_PlayerLife", stored);
        restart();
        engine::LogCapture capture;
        MPlayerData* profile = MPlayerData::getInstance();
        EXPECT_EQ(profile->getLife(), 0) << stored;
        EXPECT_EQ(storedLives(), 0) << stored;
        EXPECT_TRUE(capture.contains("is negative")) << stored;
    }
}

TEST_F(LivesTest, NegativeCountdownIsStoredAsZero) {
    MPlayerData::getInstance()->setInfinitLifeCD(-5);
    EXPECT_EQ(storedCountdown(), 0);
    EXPECT_TRUE(MPlayerData::getInstance()->isInfinitLifeExpired());
}

TEST_F(LivesTest, LifeFullNotificationFollowsTheRefill) {
    auto& java = platform::HostJavaSide::getInstance();
    java.addMethod("org/utils/lib/NativeUtils", "pushTimeInterval");
    java.addMethod("org/utils/lib/NativeUtils", "cancelPendingNotificationWithKey");
    MPlayerData* profile = MPlayerData::getInstance();
    auto pushed = [&] { return java.callsTo("pushTimeInterval"); };
    auto cancels = [&] { return java.callsTo("cancelPendingNotificationWithKey").size(); };

    // The first loss starts the period: full again after 1800 s.
    java.clearCalls();
    profile->subLife(1);
    ASSERT_EQ(pushed().size(), 1u);
    const platform::JavaCall first = pushed()[0];
    EXPECT_EQ(first.args[0].asLong(), 1800);
    EXPECT_EQ(first.args[1].asString(), "\xE2\x9D\xA4\xEF\xB8\x8F Life is Full");
    EXPECT_EQ(first.args[2].asString(), "All lives refilled! Let's play!");
    EXPECT_EQ(first.args[3].asString(), "Notification_Life");

    // 600 s into the period a second loss: one more period, less the 600 s passed.
    advance(600);
    java.clearCalls();
    profile->subLife(1);
    ASSERT_EQ(pushed().size(), 1u);
    EXPECT_EQ(pushed()[0].args[0].asLong(), 2 * 1800 - 600);
    EXPECT_EQ(cancels(), 0u);

    // Unlimited lives that outlast the refill cancel it; full lives cancel it too.
    java.clearCalls();
    profile->setInfinitLifeCD(3600);
    EXPECT_EQ(cancels(), 1u);
    profile->setInfinitLifeCD(0);
    java.clearCalls();
    profile->setLife(5);
    EXPECT_EQ(pushed().size(), 0u);
    EXPECT_EQ(cancels(), 1u);
    EXPECT_EQ(java.callsTo("cancelPendingNotificationWithKey")[0].args[0].asString(), "Notification_Life");

    // A refill already due by the stored life time schedules nothing.
    profile->setLife(3);
    profile->setLifeTime(now() - 3600);
    java.clearCalls();
    profile->setLife(4);
    EXPECT_EQ(pushed().size(), 0u);
    EXPECT_EQ(cancels(), 0u);
    platform::HostJavaSide::resetForTest();
}

TEST_F(LivesTest, AddLivesButtonOpensTheLuckyPopupOrWarnsOffline) {
    // The popup's UI file comes with the sample data.
    engine::FileUtils::getInstance()->setPackagedAssetsFolder(TEST_BUILD_DIR "/data");
    MPlayerData* profile = MPlayerData::getInstance();
    profile->subLife(4);
    // The home scene as the scene manager holds it.
    MMainUsedScene* scene = MMainUsedScene::create();
    TQSceneMng::getInstance()->setUIScene(scene);
    engine::Director::getInstance()->runWithScene(scene);
    engine::Director::getInstance()->stepFrame(1.f / 60.f);
    const size_t homeChildren = scene->getChildrenCount();

    auto& java = platform::HostJavaSide::getInstance();
    java.setAnswer("org/utils/lib/NativeUtils", "IsNetwork", platform::JavaValue(false));
    {
        engine::LogCapture capture;
        profile->addLifeLayer();
        EXPECT_TRUE(capture.contains("warning popup: 1112"));
        // The warning is the only popup: no lives dialog.
        PromptBoxController* prompts = PromptBoxController::getController();
        ASSERT_TRUE(prompts->isWarnLayer());
        EXPECT_EQ(scene->getChildrenCount(), homeChildren + 1);
        EXPECT_EQ(scene->getChildren().back(), prompts->getWarnLayer());
        prompts->closeWarnLayerFinish();
        EXPECT_EQ(scene->getChildrenCount(), homeChildren);
    }

    java.setAnswer("org/utils/lib/NativeUtils", "IsNetwork", platform::JavaValue(true));
    profile->addLifeLayer();
    ASSERT_EQ(scene->getChildrenCount(), homeChildren + 1);
    auto* popup = dynamic_cast<GamePowerLifeLuckLayer*>(scene->getChildren().back());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getLocalZOrder(), 50);
    // The draw has run; the player's OK grants it and closes the popup.
    const int drawn = popup->getDrawnLives();
    EXPECT_GE(drawn, 1);
    EXPECT_LE(drawn, 5);
    EXPECT_EQ(profile->getLife(), 1);
    popup->onOkClick();
    EXPECT_EQ(profile->getLife(), 1) << "OK waits for the popup's opening";
    for (int i = 0; i < 75; ++i) engine::Director::getInstance()->stepFrame(1.f / 60.f);
    popup->onOkClick();
    EXPECT_EQ(profile->getLife(), 1 + drawn);
    for (int i = 0; i < 33; ++i) engine::Director::getInstance()->stepFrame(1.f / 60.f);
    EXPECT_EQ(scene->getChildrenCount(), homeChildren);

    // With a level open the popup goes on the level's scene, though the director
    // has not switched to it yet.
    MNorGameScene* level = MNorGameScene::create();
    TQSceneMng::getInstance()->setGameScene(level);
    profile->addLifeLayer();
    EXPECT_EQ(scene->getChildrenCount(), homeChildren);
    ASSERT_NE(dynamic_cast<GamePowerLifeLuckLayer*>(level->getChildren().back()), nullptr);
    EXPECT_EQ(level->getChildren().back()->getLocalZOrder(), 50);
    platform::HostJavaSide::resetForTest();
}

}  // namespace
