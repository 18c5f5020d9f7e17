// The difficulty values: seeding at the first entry, the updates of wins and
// failures by user group, their limits, the history queries, the luck entries
// of the play record, and what survives a restart of the app.
#include <gtest/gtest.h>

#include <limits>

#include "LevelPlayFixture.h"
#include "BuildConfig.h"
#if GAME_DEV_CONSOLE
#include "components/GameUI/DebugWindow.h"
#endif
#include "components/ScreenRecord/ScreenRecordController.h"
#include "core/gamedata/MPlayerData.h"
#include "core/kvGameCenterController/GameCenterController.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "engine/base/UserDefault.h"
#include "gtuser2/GTUser.h"

namespace {

// Checks the difficulty values by setting them directly, reporting entries, wins and failures of a
// level, and reading the results back. The global value, the level values, the colour value and
// the run of wins live in one object owned by the game centre controller; the user group and the
// current level come from other singletons and must be set before the call they influence. The
// tables set their inputs anew in each row, while the restart and colour tests follow one running
// sequence. A restart is imitated by resetting the controller and the settings store.
class DynamicDifficultyTest : public LevelPlayFixture {
protected:
    // The console window is a singleton that shows the global value, so it is reset before and
    // after each test to keep one test's value out of the next.
    void SetUp() override {
        LevelPlayFixture::SetUp();
#if GAME_DEV_CONSOLE
        DebugWindow::resetForTest();
#endif
        GameModelController::getInstance()->newGameModel();
    }
    void TearDown() override {
#if GAME_DEV_CONSOLE
        DebugWindow::resetForTest();
#endif
        LevelPlayFixture::TearDown();
    }
    // Fetched anew at each call, because restart() resets the controller and a reference kept
    // across it could dangle.
    static DynamicDifficulty& luck() { return GameCenterController::getInstance()->difficulty(); }
    static void group(int g) { gtuser2::GTUser::getInstance()->setUserGroup(g); }
    // A new run of the app: memory starts empty, stored settings are read again.
    static void restart() {
        GameCenterController::resetForTest();
        engine::UserDefault::resetForTest();
    }
    // The limits keep the stored values at 0 or above, so -1 can only mean that the key is absent.
    static float stored(const char* key) {
        return engine::UserDefault::getInstance()->getFloatForKey(key, -1.f);
    }
};

TEST_F(DynamicDifficultyTest, FirstEntrySeedsTheValuesOnce) {
    // Entry lifts the global value to a floor that depends on the group: 0.7 for group 2, 1 for
    // groups 3 and 0. A stored 0.9 therefore stays in group 2 but becomes 1 in group 3, and 2.5 is
    // above the floor and stays.
    const struct {
        int group;
        float storedGlobal;  // -1: never stored
        float global;
    } cases[] = {{3, -1.f, 1.f},  {2, -1.f, 0.7f}, {0, -1.f, 1.f},
                 {3, 2.5f, 2.5f}, {2, 0.9f, 0.9f}, {3, 0.9f, 1.f}};
    for (const auto& c : cases) {
        restart();
        // The settings outlive restart(), so the value left by the row before has to be deleted or
        // a "never stored" row would find it. The key is written before the row's first luck()
        // call, so the value is there when the difficulty object is first asked.
        engine::UserDefault::getInstance()->deleteValueForKey(DynamicDifficulty::kGlobalLuckyKey);
        if (c.storedGlobal >= 0.f)
            engine::UserDefault::getInstance()->setFloatForKey(DynamicDifficulty::kGlobalLuckyKey,
                                                               c.storedGlobal);
        group(c.group);
        // Until the level is entered the stored value is read as it is, without the floor: group 3
        // with 0.9 gives 0.9 here and 1 after the entry.
        EXPECT_FLOAT_EQ(luck().getGlobalLucky(), c.storedGlobal >= 0.f ? c.storedGlobal : 0.f);
        luck().onLevelEntered(4);
        EXPECT_FLOAT_EQ(luck().getGlobalLucky(), c.global)
            << "group " << c.group << " stored " << c.storedGlobal;
        EXPECT_FLOAT_EQ(luck().getLevelLucky(4), 1.f);
        luck().setLevelLucky(4, 3.f);
        luck().onLevelEntered(4);
        EXPECT_FLOAT_EQ(luck().getLevelLucky(4), 3.f) << "only the first entry seeds";
        EXPECT_EQ(luck().getEnterLevelTimes(), 2);
    }
}

TEST_F(DynamicDifficultyTest, LimitsOfTheValues) {
    // Global and level values are held within 0 to 6, the colour value within 10 to 20. NaN ends
    // at the lower limit; it compares false with everything, so a plain range check could let it
    // through.
    const struct {
        float in, global, colour;
    } cases[] = {{-1.f, 0.f, 10.f}, {0.f, 0.f, 10.f},  {2.5f, 2.5f, 10.f},
                 {6.f, 6.f, 10.f},  {6.9f, 6.f, 10.f}, {12.f, 6.f, 12.f},
                 {20.f, 6.f, 20.f}, {25.f, 6.f, 20.f}, {std::numeric_limits<float>::quiet_NaN(), 0.f, 10.f}};
    for (const auto& c : cases) {
        luck().setGlobalLucky(c.in);
        luck().setLevelLucky(0, c.in);
        luck().setColorLuckyValue(c.in);
        EXPECT_FLOAT_EQ(luck().getGlobalLucky(), c.global) << c.in;
        EXPECT_FLOAT_EQ(luck().getLevelLucky(0), c.global) << c.in;
        EXPECT_FLOAT_EQ(luck().getColorLuckyValue(), c.colour) << c.in;
#if GAME_DEV_CONSOLE
        EXPECT_FLOAT_EQ(DebugWindow::getInstance()->getGlobalLucky(), c.global) << "the console shows it";
#endif
    }
}

TEST_F(DynamicDifficultyTest, FailuresDropTheFractionsAndRaiseByGroup) {
    // A failure first cuts a value down to its whole part and then adds the step: 1 for the level
    // value, and for the global value 1 in group 3 or 0.7 in group 2. So 2.4 becomes 2 + 1 = 3,
    // and 5.5 becomes 5 + 1 = 6.
    const struct {
        int group;
        float level, global;
        float levelAfter, globalAfter;
    } cases[] = {
        {3, 0.6f, 1.f, 1.f, 2.f},    // 0 + 1, not 1.6
        {3, 2.4f, 5.8f, 3.f, 6.f},   // 5 + 1
        {2, 1.9f, 1.5f, 2.f, 1.7f},  // 1 + 0.7
        {1, 1.f, 2.6f, 2.f, 2.6f},   // other groups keep the global value
        {3, 5.5f, 6.f, 6.f, 6.f},    // held at 6
    };
    for (const auto& c : cases) {
        group(c.group);
        luck().setLevelLucky(2, c.level);
        luck().setGlobalLucky(c.global);
        // A run of 4 is set up so that the 0 expected below shows the failure ending it.
        luck().setContinuousSuccessCnt(4);
        luck().onLevelFailed(2);
        EXPECT_FLOAT_EQ(luck().getLevelLucky(2), c.levelAfter) << c.group << " " << c.level;
        EXPECT_FLOAT_EQ(luck().getGlobalLucky(), c.globalAfter) << c.group << " " << c.global;
        EXPECT_EQ(luck().getContinuousSuccessCnt(), 0);
    }
}

// One win: the state before it, the arguments of onLevelWon, and the values expected afterwards.
// The field extra is the number of added steps, which is taken off remaining before the class is
// chosen.
struct WinCase {
    const char* what;
    int group, stars, remaining, extra, runBefore;
    float level, global;
    float levelAfter, globalAfter;
    int runAfter;
};

TEST_F(DynamicDifficultyTest, WinsLowerTheValuesByStepsLeft) {
    // The class of the steps left moves the global value. In group 3, classes 4 to 1 give -0.3, 0,
    // +0.3 and +0.7; in group 2, classes 4, 2 and 0 give -0.2, +0.2 and +0.5; group 5 keeps its
    // value. Stars move the level value: three leave it, two add 0.3, one adds 0.6. In the long
    // run p is subtracted as well: 2 - 0.3 - 0.6 = 1.1.
    const WinCase cases[] = {
        // N = 1 after the win; 12 steps left: class 4, p(3) = 0.
        {"group 3, class 4", 3, 3, 12, 0, 0, 1.f, 2.f, 1.f, 1.7f, 1},
        {"group 3, class 3", 3, 2, 7, 0, 0, 1.f, 2.f, 1.3f, 2.f, 1},
        {"group 3, class 2", 3, 1, 4, 0, 0, 1.f, 2.f, 1.6f, 2.3f, 1},
        {"group 3, class 1", 3, 1, 1, 0, 0, 1.f, 2.f, 1.6f, 2.7f, 1},
        {"group 2, class 4", 2, 3, 10, 0, 0, 1.f, 2.f, 1.f, 1.8f, 1},
        {"group 2, class 2", 2, 3, 3, 0, 0, 1.f, 2.f, 1.f, 2.2f, 1},
        {"group 2, class 0", 2, 3, 0, 0, 0, 1.f, 2.f, 1.f, 2.5f, 1},
        {"other group", 5, 2, 0, 0, 0, 1.f, 2.f, 1.3f, 2.f, 1},
        {"a crown resets the level value", 3, 4, 12, 0, 0, 4.5f, 2.f, 0.f, 1.7f, 1},
        // N = 9 after the win: p(3) = 0.6.
        {"a long run lowers more", 3, 3, 12, 0, 8, 1.f, 2.f, 1.f, 1.1f, 9},
        // 3 extra steps, 1 left: D = -2; N 1 -> 0 -> 0.
        {"extra steps, none spare", 3, 3, 1, 3, 0, 1.f, 2.f, 1.f, 2.7f, 0},
        {"extra steps, run of 5", 2, 3, 1, 3, 4, 1.f, 2.f, 1.f, 2.5f, 2},
        {"extra steps, some spare", 3, 3, 11, 1, 0, 1.f, 2.f, 1.f, 1.7f, 0},
    };
    for (const auto& c : cases) {
        group(c.group);
        luck().setLevelLucky(0, c.level);
        luck().setGlobalLucky(c.global);
        luck().setContinuousSuccessCnt(c.runBefore);
        luck().onLevelWon(0, c.stars, c.remaining, c.extra);
        // The expected values are sums of decimal fractions that float cannot hold exactly, hence
        // the tolerance.
        EXPECT_NEAR(luck().getLevelLucky(0), c.levelAfter, 1e-5) << c.what;
        EXPECT_NEAR(luck().getGlobalLucky(), c.globalAfter, 1e-5) << c.what;
        EXPECT_EQ(luck().getContinuousSuccessCnt(), c.runAfter) << c.what;
    }
}

TEST_F(DynamicDifficultyTest, ColourValueBelongsToTheLastLevel) {
    // A fresh player: the last level is index 0.
    GameModelController::getInstance()->setLevel(0);
    EXPECT_FLOAT_EQ(luck().getColorLuckyValue(), 20.f);
    // Twelve wins would bring 20 down to 8, so the last two show the lower limit.
    for (int win = 0; win < 12; ++win) luck().onLevelWon(0, 3, 10, 0);
    EXPECT_FLOAT_EQ(luck().getColorLuckyValue(), 10.f) << "a win lowers it by 1 down to 10";
    luck().onLevelFailed(0);
    EXPECT_FLOAT_EQ(luck().getColorLuckyValue(), 11.f);
    MPlayerData::getInstance()->setCurSkill(1);
    luck().onLevelWon(0, 3, 10, 0);
    EXPECT_FLOAT_EQ(luck().getColorLuckyValue(), 11.f) << "not with a skill selected";

    GameModelController::getInstance()->setLevel(3);
    EXPECT_FLOAT_EQ(luck().getColorLuckyValue(), 20.f) << "another level reads 20";
    luck().setColorLuckyValue(15.f);
    // The value of 11 has to survive both the read and the attempted write made on level index 3.
    GameModelController::getInstance()->setLevel(0);
    EXPECT_FLOAT_EQ(luck().getColorLuckyValue(), 11.f) << "and cannot set it";
}

TEST_F(DynamicDifficultyTest, HistoryQueries) {
    EXPECT_EQ(luck().getContinuousFailedCnt(5), 0);
    EXPECT_EQ(luck().getLevelPlayedTimes(5), 0);
    // The order of the pushes matters: the failed count runs back from the newest entry to the
    // last win. Level 5 ends with two failures and gives 2, level 7 ends with a win and gives 0,
    // while the totals cover both levels.
    luck().pushLevelStatus(5, true);
    luck().pushLevelStatus(5, false);
    luck().pushLevelStatus(5, false);
    luck().pushLevelStatus(7, false);
    luck().pushLevelStatus(7, true);
    EXPECT_EQ(luck().getContinuousFailedCnt(5), 2);
    EXPECT_EQ(luck().getContinuousFailedCnt(7), 0);
    EXPECT_EQ(luck().getLevelPlayedTimes(5), 3);
    EXPECT_EQ(luck().getAllPlayedTimes(), 5);
    EXPECT_EQ(luck().getAllPlayedFailedTimes(), 3);
}

TEST_F(DynamicDifficultyTest, RecordGetsTheLuckEntries) {
    ScreenRecordController::getInstance()->setScreenRecordState(ScreenRecordState_Record);
    group(3);
    GameModelController::getInstance()->setAdditionalShootBubNumForLucky(2);
    luck().setLevelLucky(1, 1.234f);
    luck().setGlobalLucky(2.676f);
    luck().setContinuousSuccessCnt(3);
    // Entries are kept by value, so the win's entry can still be compared after the failure has
    // produced its own.
    std::vector<RecordLuckMsg> entries;
    luck().onLevelWon(1, 2, 8, 2);
    entries.push_back(ScreenRecordController::getInstance()->getRecordLuckMsg());
    luck().onLevelFailed(1);
    entries.push_back(ScreenRecordController::getInstance()->getRecordLuckMsg());
    // The win's entry: rounded x 100, the run after the win's increment.
    EXPECT_EQ(entries[0].levelLucky, 123);
    EXPECT_EQ(entries[0].globalLucky, 268);
    EXPECT_EQ(entries[0].userGroup, 3);
    EXPECT_EQ(entries[0].continuousSuccess, 4);
    EXPECT_EQ(entries[0].additionalSteps, 2);
    // The failure's entry: whole numbers only. Level 1.534 -> 1; global
    // 2.676 - 0 (class 3, D = 6, p(4) = 0) -> 2.
    EXPECT_EQ(entries[1].levelLucky, 100);
    EXPECT_EQ(entries[1].globalLucky, 200);
}

TEST_F(DynamicDifficultyTest, StoredValuesSurviveARestartAndTheRestDoesNot) {
    // A sequence of play in group 3 on the last level.
    group(3);
    luck().onLevelEntered(0);        // global 0 -> 1, level 1
    luck().onLevelFailed(0);         // global 2, level 2, colour 20
    luck().onLevelFailed(0);         // global 3, level 3
    luck().onLevelWon(0, 3, 12, 0);  // global 2.7, colour 19
    luck().onLevelWon(0, 1, 1, 0);   // global 3.4 - 0, colour 18
    EXPECT_NEAR(luck().getGlobalLucky(), 3.4f, 1e-5);
    EXPECT_FLOAT_EQ(luck().getColorLuckyValue(), 18.f);
    // The setting is read directly as well, which shows that the value was written during play and
    // not just held in memory.
    EXPECT_NEAR(stored(DynamicDifficulty::kGlobalLuckyKey), 3.4f, 1e-5);
    EXPECT_FLOAT_EQ(stored(DynamicDifficulty::kColorLuckyKey), 18.f);

    restart();
    // The colour value belongs to the last level, index 0 here, and any other level would read 20
    // instead of the stored 18.
    GameModelController::getInstance()->setLevel(0);
    EXPECT_NEAR(luck().getGlobalLucky(), 3.4f, 1e-5);
    EXPECT_FLOAT_EQ(luck().getColorLuckyValue(), 18.f);
    EXPECT_FLOAT_EQ(luck().getLevelLucky(0), 0.f);
    EXPECT_EQ(luck().getContinuousSuccessCnt(), 0);
    EXPECT_EQ(luck().getAllPlayedTimes(), 0);
    EXPECT_EQ(luck().getEnterLevelTimes(), 0);
    // This is a first entry again for the new controller, so seeding runs, but 3.4 lies above
    // group 3's floor of 1.
    luck().onLevelEntered(0);
    EXPECT_NEAR(luck().getGlobalLucky(), 3.4f, 1e-5) << "a stored value above the floor is kept";
}

}  // namespace
