#pragma once
// The request to enable notifications: a screen read from
// "tips_notification". Features open it when one of their screens closes.
#include <functional>

#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

// The occasion the prompt is shown for.
enum PushNotificationTipsType : int {
    PushNotificationTipsType_Setting = 0,
    PushNotificationTipsType_DailyReward = 1,
    PushNotificationTipsType_BestOffer = 2,
    PushNotificationTipsType_Leaderboard = 3,
};

class PushNotificationTips : public QCoreLayer {
public:
    static constexpr const char* kKeyShowAgain = "UserData_PushNotificationTips2";
    static constexpr const char* kFileName = "tips_notification";

    // The prompt may still be shown and notifications are not fully on.
    static bool isCanShowNotificationsTips();
    // Counts the prompt and shows it on the running scene; onClose runs when it
    // closes, or at once when its screen cannot be read.
    static PushNotificationTips* createNotificationTips(const std::function<void()>& onClose,
                                                        const PushNotificationTipsType& type);
    PushNotificationTipsType getType() const { return _type; }
    // Runs the close callback once and leaves.
    void close();

private:
    std::function<void()> _onClose;
    PushNotificationTipsType _type = PushNotificationTipsType_Setting;
};

QCORE_SCREEN_LOADER(PushNotificationTipsLoader, PushNotificationTips);
