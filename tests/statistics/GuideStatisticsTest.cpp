// The guide statistics of a completed shot: the long press, the switch codes
// of level 3's first shot, the bank shot, and the precise shot judged on an
// entered level's aim; the analytics dictionary counts on the first twenty
// levels only, the in-memory tallies on every level.
#include <gtest/gtest.h>

#include "components/Shooter/ShootModule.h"
#include "components/Statistics/GTUserCustomIntDicMgr.h"
#include "components/Statistics/GuideStatistics.h"
#include "components/Statistics/UserOperationStatistics.h"
#include "core/board/MMap.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/base/Director.h"
#include "levelplay/LevelFlowFixture.h"
#include "sdk/gtuser2/GTUser.h"
#include "support/GameTestFixture.h"

namespace {

using Dic = GTUserCustomIntDicMgr;

const Dic::Data& dicData() {
    return GTUserCustomIntDicMgr::getInstance()->getData();
}
int tally(UserOperation operation) {
    return UserOperationStatistics::getInstance()->getCount(operation);
}
bool pushed(int key) {
    return gtuser2::GTUser::getInstance()->hasCustomInt(key);
}

class GuideStatisticsTest : public GameTestFixture {
protected:
    GuideStatisticsTest() : GameTestFixture("statistics") {}
};

// One shot: where it was fired, what the board made of it and how it was aimed.
struct Shot {
    int level = 5;        // index
    float popped = 0.f;   // the level model's counts of the shot
    float dropped = 0.f;
    float pressSeconds = 0.1f;
    int switches = 0;
    size_t pathPoints = 2;  // more than 2: a bank shot
    int shotsFired = 1;     // in the level, this one included
};

void complete(const Shot& shot) {
    GameModelController* model = GameModelController::getInstance();
    model->setLevel(shot.level);
    model->setEliminateNumStatistics(shot.popped);
    model->setDropNumStatistics(shot.dropped);
    MPlayerData::getInstance()->setShootBubbleNum(shot.shotsFired);
    GuideStatistics stats;
    stats.touchStart();
    engine::Director::getInstance()->stepFrame(shot.pressSeconds);
    stats.touchEnd();
    for (int i = 0; i < shot.switches; ++i) stats.addSwitchTimes();
    stats.shoot(shot.pathPoints);
    stats.shootComplete();
}

TEST_F(GuideStatisticsTest, ALongPressCountsFromSixHundredMilliseconds) {
    const struct {
        const char* what;
        Shot shot;
        int aimlineD;   // the dictionary's long presses
        int tallyD;     // the in-memory long presses
        bool levelOneFlag;  // 103007
        bool levelTwoFlag;  // 103011
    } cases[] = {
        {"a press of exactly 600 ms on level 1", {0, 0.f, 0.f, 0.6f}, 1, 1, true, false},
        {"a press just short of it on level 1", {0, 0.f, 0.f, 0.59f}, 0, 0, false, false},
        {"a long press on level 2 flags the bounce lesson", {1, 0.f, 0.f, 0.8f}, 1, 1, false, true},
        {"a long press on level 20", {19, 0.f, 0.f, 0.8f}, 1, 1, false, false},
        {"a long press on level 21 only in memory", {20, 0.f, 0.f, 0.8f}, 0, 1, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        resetAppSingletons();
        gtuser2::GTUser::resetForTest();
        UserOperationStatistics::getInstance()->reset();
        complete(c.shot);
        EXPECT_EQ(dicData().aimlined(), c.aimlineD);
        EXPECT_EQ(tally(UserOperation_AimlineD), c.tallyD);
        EXPECT_EQ(pushed(103007), c.levelOneFlag);
        EXPECT_EQ(pushed(103011), c.levelTwoFlag);
    }
}

TEST_F(GuideStatisticsTest, LevelThreesFirstShotGivesItsSwitchCode) {
    const struct {
        const char* what;
        Shot shot;
        int switchC;  // 0: none given
        int switchA;
    } cases[] = {
        {"hit after switching", {2, 1.f, 0.f, 0.1f, 1}, 1, 1},
        {"missed after switching", {2, 0.f, 0.f, 0.1f, 2}, 2, 0},
        {"missed without switching", {2, 0.f, 0.f, 0.1f, 0}, 3, 0},
        {"hit without switching", {2, 0.f, 1.f, 0.1f, 0}, 0, 0},
        {"a second shot of level 3", {2, 0.f, 0.f, 0.1f, 1, 2, 2}, 0, 0},
        {"the first shot of level 4", {3, 0.f, 0.f, 0.1f, 1}, 0, 0},
        {"hit after switching on level 21: only the tally", {20, 1.f, 0.f, 0.1f, 1}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        resetAppSingletons();
        UserOperationStatistics::getInstance()->reset();
        complete(c.shot);
        EXPECT_EQ(dicData().guideswitchc(), c.switchC);
        EXPECT_EQ(dicData().guideswitcha(), c.switchA);
        const bool hitAfterSwitch = (c.shot.popped > 0.f || c.shot.dropped > 0.f) && c.shot.switches > 0;
        EXPECT_EQ(tally(UserOperation_Switch), hitAfterSwitch ? 1 : 0);
    }
}

TEST_F(GuideStatisticsTest, ABankShotCountsWhenItHitsAndAgainWhenItDrops) {
    const struct {
        const char* what;
        Shot shot;
        int bounceA, bounceB, bounceC;
    } cases[] = {
        {"a straight shot counts only as a shot", {5, 1.f, 1.f, 0.1f, 0, 2}, 0, 1, 0},
        {"a bank shot that misses", {5, 0.f, 0.f, 0.1f, 0, 3}, 0, 1, 0},
        {"a bank shot that pops", {5, 1.f, 0.f, 0.1f, 0, 3}, 1, 1, 0},
        {"a bank shot that drops", {5, 0.f, 2.f, 0.1f, 0, 4}, 1, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        resetAppSingletons();
        UserOperationStatistics::getInstance()->reset();
        complete(c.shot);
        EXPECT_EQ(dicData().guidebouncea(), c.bounceA);
        EXPECT_EQ(dicData().guidebounceb(), c.bounceB);
        EXPECT_EQ(dicData().guidebouncec(), c.bounceC);
        EXPECT_EQ(tally(UserOperation_BounceA), c.bounceA);
        EXPECT_EQ(tally(UserOperation_BounceC), c.bounceC);
    }
}

// The precise shot is judged on the shooter's real aim: a target its aim
// turned a little either way still lands in is no precise shot; one behind a
// full row, which no route (straight or off a wall) reaches free, is.
class PreciseShotTest : public LevelFlowFixture {
protected:
    void SetUp() override {
        LevelFlowFixture::SetUp();
        const std::vector<std::string> rows{" B B R R Y Y B B R R", "R R Y Y B B B R R Y Y",
                                            " Y Y B B R R Y Y B B"};
        useLevels(std::vector<DrawnLevel>(8, DrawnLevel{LevelGameMode_NoBuddy, 20, rows}));
        launch();
        ASSERT_TRUE(enterLevel(4)) << "opening stopped at " << flow()->getTipsStep();
        ASSERT_TRUE(stepUntil([] { return shooter() && shooter()->isShooterReady(); }, 5.f));
    }
};

TEST_F(PreciseShotTest, APreciseHitCountsItsAimLine) {
    const engine::Vec2 start = CoreFunc::convertToSmartScaleSpace(shooter()->getShooterUI()->getShootBubbleWorldPos());
    const float slope = ShootModule::generateLine(start, start + engine::Vec2(2.f, 400.f)).slope;
    // Nearly straight up: it lands below the third row.
    ShootModule::Path path;
    ShootModule::getInstance()->aim(slope, start, path, nullptr);
    ASSERT_GE(path.size(), 2u);
    path.pop_back();
    const engine::Vec2 landing = MMap::screenLocation2Grid(path.back());
    const struct {
        const char* what;
        engine::Vec2 target;
        bool precise;
    } cases[] = {
        {"where the aim lands, a little off either way too", landing, false},
        {"a cell of the top row, behind two full rows", engine::Vec2(5.f, 0.f), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        gtuser2::GTUser::resetForTest();
        UserOperationStatistics::getInstance()->reset();
        const int before = dicData().aimlineb();
        model()->setLevel(4);
        model()->setEliminateNumStatistics(1.f);
        GuideStatistics stats;
        stats.isPrecisionShoot(slope, c.target);
        EXPECT_EQ(stats.isPrecise(), c.precise);
        stats.shootComplete();
        EXPECT_EQ(dicData().aimlineb() - before, c.precise ? 1 : 0);
        EXPECT_EQ(tally(UserOperation_AimlineB), c.precise ? 1 : 0);
    }
}

}  // namespace
