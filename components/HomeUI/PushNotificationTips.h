#pragma once
// The prompt that asks the player to turn notifications on, with a text and a
// picture by occasion. Read from "tips_notification.zuvream"; modal on the
// running scene, it leaves when its "out" has played and then runs its close
// callback once.
#include <functional>

#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

enum PushNotificationTipsType : int {
    PushNotificationTips_DailyReward = 0,
    PushNotificationTips_LifeFull = 1,
    PushNotificationTips_LuckyPack = 2,
    PushNotificationTips_Leaderboard = 3,
    PushNotificationTips_News = 4,
    PushNotificationTips_StayInTouch = 5,
};

class PushNotificationTips : public QCoreLayer {
public:
    static constexpr const char* kFileName = "tips_notification.zuvream";
    static constexpr const char* kShowAgainKey = "UserData_PushNotificationTips2";
    static constexpr int kZOrder = 10002;

    // The prompt on the running scene; none (logged, onClose run at once) when
    // its file does not read.
    static PushNotificationTips* createNotificationTips(const std::function<void()>& onClose,
                                                        const PushNotificationTipsType& type);
    // The player has not ticked "don't show again" and notifications are not fully on.
    static bool isCanShowNotificationsTips();

    void setContent();
    void initWithFunc(const std::function<void()>& onClose, const PushNotificationTipsType& type);
    // Plays "out", leaves, then runs the close callback.
    void hide();
    // Leaves at once and runs the close callback (once).
    void close();
    PushNotificationTipsType getType() const { return _type; }

    void onNotifyClick(engine::Ref* sender = nullptr, engine::Control::EventType event = {});
    void onThanksClick(engine::Ref* sender = nullptr, engine::Control::EventType event = {});
    void onDontShowClick(engine::Ref* sender = nullptr, engine::Control::EventType event = {});
    bool isShowAgain() const { return _showAgain; }

    zuvream::ControlHandler onResolveZUVCCControlSelector(engine::Ref* target,
                                                          const std::string& name) override;

private:
    std::function<void()> _onClose;
    PushNotificationTipsType _type = PushNotificationTips_DailyReward;
    bool _showAgain = true;
    bool _hiding = false;
};

QCORE_SCREEN_LOADER(PushNotificationTipsLoader, PushNotificationTips);
