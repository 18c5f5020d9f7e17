// The daily reward's state over simulated days (device clock and server time
// moved together): the strict new local day, the streak and week kept across
// one midnight and lost after a whole missed day, the won-items text, the
// unlock rule and the payment of reward items.
#include <gtest/gtest.h>

#include <string>

#include "DayClockFixture.h"
#include "TimeModule.h"
#include "components/GameUI/DailyRewardData.h"
#include "core/gamedata/ItemModule.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/base/Clock.h"
#include "engine/base/UserDefault.h"

namespace {

// Checks the daily reward by placing a simulated clock and reading back what is left in
// UserDefault, MPlayerData and ItemModule. The tests prepare the stored keys, move both clocks
// with at(), call isReady() and only then read the login time, the streak and the week, so that
// order has to stay. Times are whole seconds counted from the fixture's local midnight, and kDay
// is one day of them.
constexpr int64_t kDay = 86400;

class DailyRewardDataTest : public DayClockFixture {
protected:
    static engine::UserDefault* store() { return engine::UserDefault::getInstance(); }
    static DailyRewardData* daily() { return DailyRewardData::getInstance(); }
    // Meets both halves of the unlock rule if level is 12 or more; with a lower level the flag
    // alone does not unlock.
    static void unlockAt(int level) {
        MPlayerData::getInstance()->unLockLevel(level, 3);
        store()->setBoolForKey(DailyRewardData::kShownKey, true);
    }
    // Sets only the flag of a claimed reward: no item is paid or saved and the streak stays as it
    // is.
    static void takeToday() { store()->setBoolForKey(DailyRewardData::kTakenKey, true); }
};

TEST_F(DailyRewardDataTest, UnlockNeedsTheFlagAndLevel12) {
    MPlayerData::getInstance()->unLockLevel(11, 3);
    EXPECT_FALSE(daily()->isUnlock());
    EXPECT_FALSE(daily()->checkIsUnlock()) << "below level 12 the flag stays unset";
    EXPECT_FALSE(store()->getBoolForKey(DailyRewardData::kShownKey, false));
    store()->setBoolForKey(DailyRewardData::kShownKey, true);
    EXPECT_FALSE(daily()->isUnlock());
    MPlayerData::getInstance()->unLockLevel(12, 3);
    EXPECT_TRUE(daily()->isUnlock());
    // checkIsUnlock tells whether this call set the flag, not whether the feature is open, so it
    // is false here while isUnlock is true.
    EXPECT_FALSE(daily()->checkIsUnlock()) << "already set";
}

TEST_F(DailyRewardDataTest, ReadyOnlyWithTrustedTimeAndTheFirstCheckStoresTheTime) {
    unlockAt(12);
    // An assert, because the untimed half of the test means nothing once a server time has
    // arrived.
    ASSERT_FALSE(TimeModule::getInstance()->isServerTimeOK());
    EXPECT_FALSE(daily()->isReady());
    EXPECT_EQ(store()->getStringForKey(DailyRewardData::kLastLoginKey, "none"), "none") << "nothing written";
    const int64_t t = midnight + 10 * 3600;
    at(t);
    EXPECT_TRUE(daily()->isReady());
    EXPECT_EQ(store()->getStringForKey(DailyRewardData::kLastLoginKey, ""), std::to_string(t));
    takeToday();
    EXPECT_FALSE(daily()->isReady());
}

// Each row moves on from a check at 23:59 of its day 0 with the streak at 3, a
// week of two won items and today's reward taken.
TEST_F(DailyRewardDataTest, DayRulesOverSimulatedDays) {
    // Both limits are strict and count from the local midnight of the last login's day. At 86400 s
    // it is still the same day, at 172800 s a new day with the streak kept at 3, and at 172801 s
    // the streak is 0 and the week empty.
    const struct {
        const char* what;
        int64_t later;  // seconds after its day 0's midnight
        bool ready;
        int streak;
        const char* items;
    } cases[] = {
        {"same day, a minute before midnight", 23 * 3600 + 59 * 60 + 30, false, 3, "5-15;10-30"},
        {"exactly 86400 s after midnight: still the same day", kDay, false, 3, "5-15;10-30"},
        {"00:01 of the next day: a new day keeps the streak", kDay + 60, true, 3, "5-15;10-30"},
        {"23:59 of the next day", 2 * kDay - 60, true, 3, "5-15;10-30"},
        {"exactly two days: a new day, no day missed", 2 * kDay, true, 3, "5-15;10-30"},
        {"a whole day missed: the streak and the week end", 2 * kDay + 1, true, 0, ""},
        {"three days later", 3 * kDay + 5 * 3600, true, 0, ""},
    };
    int64_t day0 = midnight;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        day0 += 10 * kDay;  // the server time only moves forward
        // The rows share one store and one singleton, so each rebuilds its state. With the old
        // login time left in place, the ten-day jump would count as missed days and end the streak
        // before the row begins.
        store()->deleteValueForKey(DailyRewardData::kLastLoginKey);
        store()->setBoolForKey(DailyRewardData::kTakenKey, false);
        unlockAt(12);
        MPlayerData::getInstance()->setConLoginDays(3);
        // saveData appends, so without this the pairs of the previous row would stay in front of
        // the new ones.
        daily()->reset();
        daily()->saveData(5, 15);
        daily()->saveData(10, 30);
        // This is 86340 s after midnight. The 00:01 row comes just 120 s later and is still a new
        // day: the calendar day counts, not 24 hours passed.
        at(day0 + 23 * 3600 + 59 * 60);
        EXPECT_TRUE(daily()->isReady());
        takeToday();
        at(day0 + c.later);
        EXPECT_EQ(daily()->isReady(), c.ready);
        EXPECT_EQ(MPlayerData::getInstance()->getConLoginDays(), c.streak);
        EXPECT_EQ(store()->getStringForKey(DailyRewardData::kItemsKey, "none"), c.items);
        DailyRewardData::PairList list;
        daily()->getPairVec(list);
        EXPECT_EQ(list.size(), std::string(c.items).empty() ? 0u : 2u);
    }
}

TEST_F(DailyRewardDataTest, WonItemsTextRoundTripsAcrossARestart) {
    daily()->saveData(5, 15);
    daily()->saveData(10, 30);
    EXPECT_EQ(store()->getStringForKey(DailyRewardData::kItemsKey, ""), "5-15;10-30");
    // Drops the singleton, so the pairs below have to be parsed from the stored text.
    DailyRewardData::resetForTest();
    DailyRewardData::PairList list;
    daily()->getPairVec(list);
    EXPECT_EQ(list, (DailyRewardData::PairList{{5, 15}, {10, 30}}));
    daily()->reset();
    EXPECT_EQ(store()->getStringForKey(DailyRewardData::kItemsKey, "none"), "");
}

TEST_F(DailyRewardDataTest, RewardItemsArePaidWithLivesInMinutes) {
    ItemModule* items = ItemModule::getInstance();
    // Amounts are compared with those before, since the save already owns some. Item 5 pays its
    // count in gold coins; item 10 is given in minutes and kept in seconds, so 30 adds 1800.
    const int coins = items->getGoldCoins();
    const int lifeTime = items->getItemCount(10);
    daily()->setItemCount(5, 15);
    daily()->setItemCount(10, 30);
    EXPECT_EQ(items->getGoldCoins(), coins + 15);
    EXPECT_EQ(items->getItemCount(10), lifeTime + 1800);
}

}  // namespace
