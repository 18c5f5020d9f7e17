// Local notification records and texts as the Java side receives them.
#include <gtest/gtest.h>

#include <iterator>
#include <limits>
#include <map>

#include "AppTestSupport.h"
#include "PushNotification.h"
#include "components/GameUI/DailyRewardData.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/base/UserDefault.h"

namespace {

// One scheduled notice as the Java side got it.
struct Notice {
    // The fields stand in the order of the Java call's arguments, and notices() fills them by
    // position. Title, body and key are all strings, so swapping two of them would still compile.
    int64_t delay;
    std::string title, body, key;
    int32_t count;
    bool flag;
};

class NotificationTest : public AppTestFixture {
protected:
    // Returns the notices recorded since the last clearCalls(), in the order they were sent, so
    // tests can match them by index. The signature is checked before the arguments are read: a
    // long, three strings, an int and a boolean.
    static std::vector<Notice> notices() {
        std::vector<Notice> out;
        for (const auto& call : java().callsTo("pushTimeInterval")) {
            EXPECT_EQ(call.signature, "(JLjava/lang/String;Ljava/lang/String;Ljava/lang/String;IZ)V");
            out.push_back({call.args[0].asLong(), call.args[1].asString(), call.args[2].asString(),
                           call.args[3].asString(), call.args[4].asInt(), call.args[5].asBool()});
        }
        return out;
    }
    static void unlockDailyReward() {
        MPlayerData::getInstance()->unLockLevel(12, 3);
        engine::UserDefault::getInstance()->setBoolForKey(DailyRewardData::kShownKey, true);
    }
};

TEST_F(NotificationTest, FreeCoinsAndDailyRewardNotices) {
    // The fraction is cut off, not rounded: 59.9 becomes 59 and -3.7 becomes -3, where rounding
    // down would give -4. A negative delay is still passed on.
    PushNotification::notificationFreeCoins(59.9f);
    PushNotification::notificationFreeCoins(-3.7f);
    PushNotification::notificationDailyReward();  // locked: nothing
    unlockDailyReward();
    PushNotification::notificationDailyReward();
    const std::vector<Notice> got = notices();
    // Four calls were made but three notices are expected, because the locked one sends none.
    // Index 2 is therefore the daily reward sent after unlocking.
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].delay, 59);
    EXPECT_EQ(got[1].delay, -3);  // toward zero
    EXPECT_EQ(got[0].key, "Notification_FreeCoins");
    // The literal is split because a hex escape takes in all hex digits that follow. Unsplit, the
    // "F" of "Free" would become part of the last escape; the "D" of "Daily" below has the same
    // problem.
    EXPECT_EQ(got[0].title,
              "\xF0\x9F\x92\xB0"
              "Free Coins\xF0\x9F\x92\xB0");
    EXPECT_EQ(got[0].body,
              "Go take a look\xF0\x9F\x90\xB3, the free gold coins are waiting for you to collect!"
              "\xF0\x9F\xA5\x81\xF0\x9F\xA5\x81\xF0\x9F\xA5\x81");
    EXPECT_TRUE(got[0].flag);
    EXPECT_EQ(got[0].count, 0);
    EXPECT_EQ(got[2].key, "Notification_DailyReward");
    EXPECT_EQ(got[2].delay, 86400);
    EXPECT_EQ(got[2].title,
              "\xF0\x9F\x93\x85"
              "Daily Reward\xF0\x9F\x93\x85");
    EXPECT_TRUE(got[2].flag);
}

TEST_F(NotificationTest, FreeCoinsDelayOutOfRangeIsClamped) {
    struct Case {
        const char* what;
        float seconds;
        int64_t delay;
    };
    // 1e30 is far beyond the 64-bit limit of about 9.2e18, and converting such a float directly is
    // undefined in C++. The expected results are the nearest limit, and 0 for not-a-number.
    const Case cases[] = {
        {"far future", 1e30f, INT64_MAX},
        {"infinitely far", std::numeric_limits<float>::infinity(), INT64_MAX},
        {"far past", -1e30f, INT64_MIN},
        {"not a number", std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) PushNotification::notificationFreeCoins(c.seconds);
    const std::vector<Notice> got = notices();
    ASSERT_EQ(got.size(), std::size(cases));
    for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i].delay, cases[i].delay) << cases[i].what;
}

TEST_F(NotificationTest, LoginPicksTheDailyRewardOrAnEvenDrawOfFourInvitations) {
    // Locked daily reward: one of four invitations a day ahead, about equally often.
    std::map<std::string, int> bodies;
    std::map<std::string, int> titles;
    for (int i = 0; i < 4000; ++i) PushNotification::notificationLogin();
    for (const Notice& n : notices()) {
        EXPECT_EQ(n.key, "Notification_First");
        EXPECT_EQ(n.delay, 86400);
        EXPECT_FALSE(n.flag);
        ++bodies[n.body];
        ++titles[n.title];
    }
    ASSERT_EQ(bodies.size(), 4u);
    // With 4000 even draws each body is expected 1000 times with a standard deviation of about 27,
    // so a margin of 120 lets chance failures through very rarely. The shared title is expected
    // 2000 times, with a deviation of about 32 against 170.
    for (const auto& [body, n] : bodies) EXPECT_NEAR(n, 1000, 120) << body;
    EXPECT_EQ(titles.size(), 3u);  // draws 2 and 3 share a title
    EXPECT_NEAR(titles["\xF0\x9F\xA5\x81"
                       "Help Tovimbra!\xF0\x9F\xA5\x81"],
                2000, 170);
    EXPECT_EQ(bodies.count("Play now and pop bubbles\xEF\xBC\x81\xF0\x9F\x8F\x86"), 1u);  // full-width "!"

    // Unlocked: the invitation is cancelled and the daily-reward notice goes out.
    unlockDailyReward();
    // Without this the 4000 notices from the loop would still be counted in the checks below.
    java().clearCalls();
    PushNotification::notificationLogin();
    ASSERT_EQ(java().callsTo("cancelPendingNotificationWithKey").size(), 1u);
    EXPECT_EQ(java().callsTo("cancelPendingNotificationWithKey")[0].args[0].asString(), "Notification_First");
    ASSERT_EQ(notices().size(), 1u);
    EXPECT_EQ(notices()[0].key, "Notification_DailyReward");
}

}  // namespace
