// The prize wheel's state: its grade climb and stored keys, the weights of the
// draw in single precision for grades and counters, a forced slot, the jackpot
// counters, and the weekend period behind the closed availability check.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "support/GameTestFixture.h"
#include "TimeModule.h"
#include "components/Activity/JackPot/RouletteModule.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/base/UserDefault.h"

namespace {

// Checks the wheel's rules without its screen, by setting player level and stored counters and
// then reading the module and the key store. Grade, open level and failure count are checked in
// the store as well as through getters, since they have to survive a restart. Draw tests load
// their counters first, because the jackpot weight is computed from grade, jackpots won and
// failures. The weekend arithmetic is called directly, as the availability check reports the wheel
// closed.
class RouletteModuleTest : public GameTestFixture {
protected:
    RouletteModuleTest() : GameTestFixture("homeui") {}
    static RouletteModule* wheel() { return RouletteModule::getInstance(); }
    static engine::UserDefault* store() { return engine::UserDefault::getInstance(); }
    static void reachLevel(int level) { MPlayerData::getInstance()->unLockLevel(level, 3); }
    // Writes the three keys and then has the module read them again through initVar. Without that
    // last call the module would keep its old values, since creating it while closed does not load
    // the stored grade.
    static void setCounters(int grade, int jackpots, int failed) {
        store()->setIntegerForKey(RouletteModule::kGradeKey, grade);
        store()->setIntegerForKey(RouletteModule::kJackPotTimesKey, jackpots);
        store()->setIntegerForKey(RouletteModule::kFailedTimesKey, failed);
        wheel()->initVar();
    }
};

TEST_F(RouletteModuleTest, ClosedWheelReadsNothingAtCreationAndHasNoTimeLeft) {
    // The grade is stored before this test first asks for the module, so a value of 1 below shows
    // that creation ignored the stored 3.
    store()->setIntegerForKey(RouletteModule::kGradeKey, 3);
    TimeModule::getInstance()->onServerTime(1798452000);  // trusted server time
    EXPECT_FALSE(wheel()->isOpen());
    EXPECT_EQ(wheel()->getGrade(), 1) << "creation does not read the stored grade while closed";
    EXPECT_EQ(wheel()->getRemainingTime(), 0);
    EXPECT_FALSE(wheel()->isFull());
    // The defaults "none" and -7 are values chosen to stand out: getting them back means that the
    // keys were not written.
    EXPECT_EQ(store()->getStringForKey(RouletteModule::kOpenTimeKey, "none"), "none");
    EXPECT_EQ(store()->getIntegerForKey(RouletteModule::kOpenLevelKey, -7), -7);
}

TEST_F(RouletteModuleTest, GradesClimbFromTheLastLevelAndFourRepeats) {
    reachLevel(6);
    // Starting at -1 shows that getProgress really fills both outputs, even when the result is 0.
    int passed = -1, needed = -1;
    wheel()->getProgress(passed, needed);
    EXPECT_EQ(store()->getIntegerForKey(RouletteModule::kOpenLevelKey, -1), 6) << "the unset open level is fixed";
    EXPECT_EQ(passed, 0);
    EXPECT_EQ(needed, 2);
    reachLevel(9);
    wheel()->getProgress(passed, needed);
    // Progress is the last level minus the open level, 9 - 6 = 3. It is not capped at the 2 levels
    // needed.
    EXPECT_EQ(passed, 3);

    const struct {
        int grade, needed, jackpot;
    } grades[] = {{2, 4, 3000}, {3, 8, 10000}, {4, 15, 50000}, {4, 15, 50000}};
    for (const auto& expected : grades) {
        // The fourth call finds grade 4 already reached and leaves it there, which is why the last
        // row repeats.
        wheel()->upgrade();
        EXPECT_EQ(wheel()->getGrade(), expected.grade);
        EXPECT_EQ(store()->getIntegerForKey(RouletteModule::kGradeKey, 0), expected.grade);
        EXPECT_EQ(wheel()->getGradeNum(), expected.needed);
        EXPECT_EQ(wheel()->getGoldNum(), expected.jackpot);
        // An upgrade moves the open level up to the current one, so progress towards the next
        // grade starts again from 9 - 9 = 0.
        EXPECT_EQ(store()->getIntegerForKey(RouletteModule::kOpenLevelKey, -1), 9);
    }
    reachLevel(12);
    wheel()->reset();
    EXPECT_EQ(wheel()->getGrade(), 1);
    EXPECT_EQ(store()->getIntegerForKey(RouletteModule::kGradeKey, 0), 1);
    EXPECT_EQ(store()->getIntegerForKey(RouletteModule::kOpenLevelKey, -1), 12);
}

TEST_F(RouletteModuleTest, FailedCounterIsKeptOnlyFromLevel25) {
    reachLevel(24);
    wheel()->setFailedTimes(5);
    // At level 24 the new value is dropped and the counter stays 0; level 25 is the first at which
    // it is kept.
    EXPECT_EQ(wheel()->getFailedTimes(), 0);
    reachLevel(25);
    wheel()->setFailedTimes(5);
    EXPECT_EQ(store()->getIntegerForKey(RouletteModule::kFailedTimesKey, 0), 5);
}

// The weights in floats as the draw computes them, for grades and counters.
TEST_F(RouletteModuleTest, JackpotWeightFollowsFailuresGradeAndJackpotsWon) {
    const struct {
        int grade, jackpots, failed;
        float jackpotWeight;
        float probability;
    } cases[] = {
        {1, 0, 0, 0.f, 0.f},                                // no failures: never the jackpot
        {1, 0, 10, 10.f, 0.1f},                             // 10 ÷ 1 ÷ 100 × 100
        {2, 1, 8, 1.f, 0.01f},                              // 8 ÷ 4 ÷ 200 × 100
        {3, 0, 27, 1.f, 0.01f},                             // 27 ÷ 27 ÷ 100 × 100
        {4, 2, 768, 1.f, 0.01f},                            // 768 ÷ 256 ÷ 300 × 100
        {1, 0, 150, 150.f, 1.5f},                           // past 100: the others go negative
    };
    for (const auto& c : cases) {
        setCounters(c.grade, c.jackpots, c.failed);
        float weights[RouletteModule::kSlots];
        wheel()->getWeights(weights);
        const float g = static_cast<float>(c.grade);
        // The weight is failed ÷ grade^grade ÷ (100 × jackpots + 100) × 100. The divisions are
        // done in this order and in floats because the result is compared for exact equality
        // below; another order could round differently.
        const float expected = static_cast<float>(c.failed) / std::pow(g, g) /
                               (100.f * static_cast<float>(c.jackpots) + 100.f) * 100.f;
        EXPECT_FLOAT_EQ(weights[0], c.jackpotWeight) << "grade " << c.grade << " failed " << c.failed;
        EXPECT_EQ(weights[0], expected) << "the single-precision steps";
        float sum = weights[0];
        for (int i = 1; i < RouletteModule::kSlots; ++i) {
            // The other seven slots share the rest equally. A jackpot weight of 10 leaves 90 ÷ 7,
            // about 12.86 each; a weight of 150 gives -50 ÷ 7, about -7.14 each, and the total is
            // still 100.
            EXPECT_EQ(weights[i], (100.f - expected) / 7.f);
            sum += weights[i];
        }
        EXPECT_NEAR(sum, 100.f, 1e-3f);
        // The probability is the weight divided by 100 and is not clamped, so a weight of 150
        // reads as 1.5.
        EXPECT_FLOAT_EQ(wheel()->probabilityOfJackPot(), c.probability);
    }
}

TEST_F(RouletteModuleTest, ForcedSlotAnswersItselfAndLeavesTheCounters) {
    reachLevel(30);
    setCounters(1, 0, 10);
    wheel()->setVipIndex(3);
    // A forced slot is not used up by a draw; it holds until it is changed.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(wheel()->getPropIndex(), 3);
    EXPECT_EQ(wheel()->getFailedTimes(), 10);
    EXPECT_EQ(wheel()->getJackpotTimes(), 0);
    // While a slot is forced, -1 is returned in place of a probability.
    EXPECT_EQ(wheel()->probabilityOfJackPot(), -1.f);
    // Slot 0 is a valid forced slot, so "nothing forced" needs a value outside the range, -1.
    wheel()->setVipIndex(0);
    EXPECT_EQ(wheel()->getPropIndex(), 0);
    EXPECT_EQ(wheel()->getJackpotTimes(), 0) << "a forced jackpot counts nothing";
    wheel()->setVipIndex(-1);
    EXPECT_NE(wheel()->probabilityOfJackPot(), -1.f);
}

TEST_F(RouletteModuleTest, JackpotDrawCountsItselfAndClearsFailuresFromLevel25) {
    // The second pass needs reachLevel(10) to bring the level back below 25 after 30. The counters
    // are loaded again in both passes, because a won jackpot changes them.
    for (int level : {30, 10}) {
        reachLevel(level);
        setCounters(1, 0, 150);  // a weight of 150: the jackpot is certain
        EXPECT_EQ(wheel()->getPropIndex(), 0);
        EXPECT_EQ(wheel()->getJackpotTimes(), 1);
        EXPECT_EQ(wheel()->getFailedTimes(), level >= 25 ? 0 : 150) << "at level " << level;
    }
}

TEST_F(RouletteModuleTest, SeededDrawsWithoutFailuresNeverLandOnTheJackpot) {
    setCounters(1, 0, 0);
    // The fixed seed makes the sequence of draws, and so the counts below, repeatable.
    srand(7);
    int counts[RouletteModule::kSlots] = {};
    for (int i = 0; i < 700; ++i) {
        const int slot = wheel()->getPropIndex();
        ASSERT_GE(slot, 1);
        ASSERT_LT(slot, RouletteModule::kSlots);
        ++counts[slot];
    }
    // With no failures each of the seven slots weighs 100 ÷ 7, so 700 draws give about 100 per
    // slot. The bound of 50 leaves wide room for chance.
    for (int i = 1; i < RouletteModule::kSlots; ++i) EXPECT_GT(counts[i], 50) << "slot " << i;
    EXPECT_EQ(wheel()->getJackpotTimes(), 0);
}

// The weekend period's arithmetic behind the gate.
TEST_F(RouletteModuleTest, WeekendPeriodEndsOnTheMondayAfterIt) {
    TimeModule::Date saturday;
    const int64_t saturdayTen = 1798279200;  // a Saturday 10:00 in the device's zone
    TimeModule::getTimeDate(saturdayTen, &saturday);
    // The fixed instant is a Saturday 10:00 in one time zone only. These asserts stop the test if
    // the zone differs, before the sums below give misleading failures.
    ASSERT_EQ(saturday.weekday, 6);
    ASSERT_EQ(saturday.hour, 10);
    // Back ten hours to Saturday's midnight, then two days on: 1798279200 - 36000 + 172800 =
    // 1798416000.
    const int64_t monday = saturdayTen - 10 * 3600 + 2 * 86400;
    EXPECT_EQ(RouletteModule::periodEnd(saturdayTen), monday);
    EXPECT_EQ(RouletteModule::periodEnd(saturdayTen + 86400 + 3 * 3600), monday) << "opened on the Sunday";
    EXPECT_EQ(RouletteModule::secondsToMonday(saturday), monday - saturdayTen);
    TimeModule::Date sunday;
    TimeModule::getTimeDate(saturdayTen + 86400 + 13 * 3600 + 61, &sunday);
    // Sunday is weekday 0, not 7, so the count to Monday has to treat it as the end of the
    // weekend. At 23:01:01 on Sunday 3539 seconds are left.
    ASSERT_EQ(sunday.weekday, 0);
    EXPECT_EQ(RouletteModule::secondsToMonday(sunday), monday - (saturdayTen + 86400 + 13 * 3600 + 61));
}

}  // namespace
