/*
 * Composes the local notices and hands them to the platform's scheduler through one helper.
 * notificationLogin picks between the daily reward and an invitation, while notificationFreeCoins
 * stands apart and takes its delay from the caller.
 */
#include "PushNotification.h"

#include "CoreFunc.h"
#include "common/support/ClampedCast.h"
#include "components/GameUI/DailyRewardData.h"

namespace {

struct Invitation {
    const char* title;
    const char* body;
};

// Draws 2 and 3 end their bodies with the full-width exclamation mark.
const Invitation kInvitations[4] = {
    {"\xF0\x9F\x8F\x86"
     "Endless challenges!\xF0\x9F\x8F\x86",
     "\xF0\x9F\x8C\xB9"
     "Train your brain and finger!\xF0\x9F\x91\x8B"},
    {"\xF0\x9F\xA5\x81"
     "Help Tovimbra!\xF0\x9F\xA5\x81",
     "Play now and pop bubbles\xEF\xBC\x81\xF0\x9F\x8F\x86"},
    {"\xF0\x9F\xA5\x81"
     "Help Tovimbra!\xF0\x9F\xA5\x81",
     "You can get rewards in a few more levels\xEF\xBC\x81\xF0\x9F\x8E\x81"},
    {"Rescue cute bird!\xF0\x9F\x90\xA6",
     "\xF0\x9F\x8C\xB9"
     "Aim carefully,pop exciting!\xF0\x9F\x90\xAC"},
};

// The delay counts seconds: the daily notices pass 86400, which is one day. The strings may be
// literals or table entries, and count is 0 for every notice made here.
void schedule(int64_t delay, const char* title, const char* body, const char* key, bool flag) {
    PushNotificationInfo info;
    info.delay = delay;
    info.title = title;
    info.body = body;
    info.key = key;
    info.count = 0;
    info.flag = flag;
    pushTimeInterval(info);
}

}  // namespace

void PushNotification::notificationFreeCoins(float seconds) {
    // Truncated toward zero; a time out of range (or not a number) is clamped, not undefined.
    schedule(clampedCast<int64_t>(seconds),
             "\xF0\x9F\x92\xB0"
             "Free Coins\xF0\x9F\x92\xB0",
             "Go take a look\xF0\x9F\x90\xB3, the free gold coins are waiting for you to collect!"
             "\xF0\x9F\xA5\x81\xF0\x9F\xA5\x81\xF0\x9F\xA5\x81",
             kFreeCoinsKey, true);
}

void PushNotification::notificationDailyReward() {
    if (!DailyRewardData::getInstance()->isUnlock()) return;
    schedule(86400,
             "\xF0\x9F\x93\x85"
             "Daily Reward\xF0\x9F\x93\x85",
             "\xF0\x9F\x92\xB0"
             "Hey,Don't miss your login reward today!\xF0\x9F\x98\x8A",
             kDailyRewardKey, true);
}

void PushNotification::notificationDailyLogin() {
    // The draw runs from 1 to 4 and the array from 0, so a draw of 4 reads kInvitations[3]. The
    // range and the table size must change together.
    const Invitation& invitation = kInvitations[CoreFunc::randomInt(1, 4) - 1];
    // All four texts share kFirstKey, so notificationLogin can cancel the invitation without
    // knowing which one was drawn.
    schedule(86400, invitation.title, invitation.body, kFirstKey, false);
}

void PushNotification::notificationLogin() {
    if (DailyRewardData::getInstance()->isUnlock()) {
        // An invitation from an earlier start, when the reward was still locked, may be pending;
        // without this the player could get both notices.
        cancelPendingNotificationWithKey(kFirstKey);
        notificationDailyReward();
    } else {
        notificationDailyLogin();
    }
}
