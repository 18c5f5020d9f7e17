#include "components/HomeUI/PushNotificationTips.h"

#include "GameBridge.h"
#include "ccb/ModalScreen.h"
#include "components/Setting/SettingModule.h"
#include "components/Statistics/GTUserCustomIntDicMgr.h"
#include "engine/2d/Scene.h"
#include "engine/base/Director.h"
#include "engine/base/UserDefault.h"

bool PushNotificationTips::isCanShowNotificationsTips() {
    if (!engine::UserDefault::getInstance()->getBoolForKey(kKeyShowAgain, true)) return false;
    return !(isAllowPushNotifications() && SettingModule::getInstance()->getNotificationEnable());
}

PushNotificationTips* PushNotificationTips::createNotificationTips(const std::function<void()>& onClose,
                                                                   const PushNotificationTipsType& type) {
    GTUserCustomIntDicMgr::getInstance()->alterNotificationTipsNum(1);
    auto* tips = dynamic_cast<PushNotificationTips*>(QCoreLayer::Layer(kFileName));
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!tips || !scene) {
        engine::log("notification prompt: %s could not be shown", kFileName);
        if (onClose) onClose();
        return nullptr;
    }
    tips->_onClose = onClose;
    tips->_type = type;
    ModalScreen::swallowEveryTouch(tips);
    scene->addChild(tips, 10002);
    return tips;
}

void PushNotificationTips::close() {
    std::function<void()> onClose = std::move(_onClose);
    _onClose = nullptr;
    if (onClose) onClose();
    removeFromParent();
}
