#include "QuorvidSdk.h"

#include "QuorvidAd/AdUtils.h"
#include "QuorvidAd/house/QuorvidAdController.h"
#include "QuorvidAd/layer/AdNativeCallbacks.h"
#include "QuorvidAd/layer/AdTimeCountUtils.h"
#include "QuorvidPlatform.h"
#include "QuorvidServerConfig.h"
#include "SingletonRegistry.h"
#include "Tool/QuorvidTool.h"
#include "adsource/AdSourceUtils.h"
#include "analytics/UnityEventManager.h"
#include "analytics/ZuvGoogleAnalytics.h"

namespace {
std::unique_ptr<QuorvidSdk>& instanceSlot() {
    static std::unique_ptr<QuorvidSdk> instance;
    return instance;
}
}  // namespace

QuorvidSdk* QuorvidSdk::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        slot = std::make_unique<QuorvidSdk>();
        REGISTER_SINGLETON_RESET(QuorvidSdk);
        // The Java class may call in from now on.
        QuorvidPlatform::registerNatives();
        ad::AdNativeCallbacks::registerNatives();
        adsource::AdSourceUtils::registerNatives();
        QuorvidAdController::registerNatives();
    }
    return slot.get();
}

void QuorvidSdk::resetForTest() {
    instanceSlot().reset();
}

void QuorvidSdk::setLogMode(bool on) {
    QuorvidTool::SetLogMode(on);
    QuorvidPlatform::setLogMode(on);
}

bool QuorvidSdk::isLogMode() {
    return QuorvidTool::IsLogMode();
}

void QuorvidSdk::init(QuorvidDelegate* delegate, int levelType, int group) {
    ad::AdTimeCountUtils::getInstance()->setInGameTimeStart();
    _delegate = delegate;
    _levelType = levelType;
    _group = group;
    _inited = true;
    // The ad layer reads the server configuration: the stored copy, else the packaged one.
    QuorvidServerConfig::getInstance()->init();
    zuvAnalytics::ZuvGoogleAnalytics::getInstance();
    adsource::AdSourceUtils::getInstance()->requestAllSource();
    ad::AdUtils::shared()->init();
    // The session event goes only once the advertising id is known.
    UnityEventManager* unity = UnityEventManager::GetUnityEventManager();
    unity->SendSessionEventByAuto();
    UnityEventManager::scanUnityEventRevenue();
}

// The session events, while no full-screen ad holds the screen: its own trips
// away are not the player's.
void QuorvidSdk::onAppEnterBackground() {
    _wentToBackground = true;
    ad::AdTimeCountUtils::getInstance()->onAppPause();
    if (!ad::AdUtils::getAdShowing()) zuvAnalytics::ZuvGoogleAnalytics::getInstance()->onAppPause();
    ad::AdUtils::shared()->onPause();
}

void QuorvidSdk::onAppEnterForeground() {
    const bool wasAway = _wentToBackground;
    _wentToBackground = false;
    ad::AdTimeCountUtils::getInstance()->onAppResume();
    if (wasAway && !ad::AdUtils::getAdShowing())
        zuvAnalytics::ZuvGoogleAnalytics::getInstance()->onAppResume();
    UnityEventManager::GetUnityEventManager()->scanUnityEventLogSend();
    // After the analytics check: the ad layer's return clears the showing flags.
    ad::AdUtils::shared()->onResume();
}
