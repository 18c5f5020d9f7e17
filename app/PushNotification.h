#pragma once
// The local notifications that bring the player back: free coins, the daily
// reward and the rotating invitation, and the choice between them at each start.
// Each notice goes to the platform's scheduler under its key (GameBridge).
#include "GameBridge.h"

class PushNotification {
public:
    static constexpr const char* kFreeCoinsKey = "Notification_FreeCoins";
    static constexpr const char* kDailyRewardKey = "Notification_DailyReward";
    static constexpr const char* kFirstKey = "Notification_First";

    // seconds until the shop's free coins can be taken, truncated toward zero.
    static void notificationFreeCoins(float seconds);
    // Nothing while the daily reward is locked.
    static void notificationDailyReward();
    // One of four invitations, a day ahead, drawn with CoreFunc::randomInt(1, 4).
    static void notificationDailyLogin();
    // At start: the daily-reward notice (cancelling the invitation) when the
    // daily reward is unlocked, else an invitation.
    static void notificationLogin();
};
