#include "QuorvidSdk.h"

#include "GameTimeDataMonitor.h"
#include "QuorvidAd/AdUtils.h"
#include "QuorvidAd/house/QuorvidAdController.h"
#include "QuorvidAd/layer/AdNativeCallbacks.h"
#include "QuorvidAd/layer/AdTimeCountUtils.h"
#include "QuorvidAd/worth/AdWorthDataUtils.h"
#include "QuorvidAd/worth/AdWorthEventDataUtils.h"
#include "QuorvidAd/worth/AdWorthLogSender.h"
#include "QuorvidAd/worth/AdWorthStatistic.h"
#include "QuorvidAd/worth/AdWorthUtils.h"
#include "QuorvidAppConfig.h"
#include "QuorvidFile.h"
#include "QuorvidPlatform.h"
#include "QuorvidRetained.h"
#include "QuorvidServerConfig.h"
#include "SingletonRegistry.h"
#include "Tool/QuorvidTool.h"
#include "adsource/AdSourceUtils.h"
#include "analytics/UnityEventManager.h"
#include "analytics/ZuvGoogleAnalytics.h"
#include "gtuser2/QuorvidAdStatistics.h"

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
    // The country and eCPM table, then the worth totals, before any ad shows;
    // the log takes the ad units' reports.
    ad::AdWorthUtils::getInstance();
    ad::AdWorthDataUtils::getInstance();
    ad::AdWorthLogSender::getInstance();
    _delegate = delegate;
    _levelType = levelType;
    _group = group;
    _inited = true;
    // The ad layer reads the server configuration: the stored copy, else the packaged one.
    QuorvidServerConfig::getInstance()->init();
    zuvAnalytics::ZuvGoogleAnalytics::getInstance();
    adsource::AdSourceUtils::getInstance()->requestAllSource();
    // The ad-id table takes the ad manager's configuration once read.
    ad::AdWorthStatistic::getInstance();
    ad::AdUtils::shared()->init();
    if (QuorvidAppConfig::getInstance()->isUseAdSdk()) ad::AdWorthUtils::getInstance()->readEcpmFromServer();
    // The session event goes only once the advertising id is known.
    UnityEventManager* unity = UnityEventManager::GetUnityEventManager();
    unity->SendSessionEventByAuto();
    UnityEventManager::scanUnityEventRevenue();
    // Usage tracking counts its days from the first launch's time, kept once.
    QuorvidFile* file = QuorvidFile::getInstance();
    if (file->getFirstLaunchMin() == 0) file->saveCurTimeToFirstLaunchMin();
    if (file->getFirstLaunchSec() == 0) file->saveCurTimeToFirstLaunchSec();
    // The launch is the start of a use.
    GameTimeDataMonitor::getInstance();
    QuorvidRetained* retained = QuorvidRetained::getInstance();
    retained->init();
    retained->setGroup1_10(group);
    QuorvidPlatform::setReturnLevelType(levelType);
    retained->applicationOnResume();
    // The ad statistics take the ad managers' show and click reports.
    QuorvidAdStatistics::getInstance();
    // The conversion events' counters, which take the worth of every ad shown from now on.
    ad::AdWorthEventDataUtils::getInstance()->init();
}

// The session events, while no full-screen ad holds the screen: its own trips
// away are not the player's.
void QuorvidSdk::onAppEnterBackground() {
    _wentToBackground = true;
    ad::AdTimeCountUtils::getInstance()->onAppPause();
    if (!ad::AdUtils::getAdShowing()) zuvAnalytics::ZuvGoogleAnalytics::getInstance()->onAppPause();
    ad::AdUtils::shared()->onPause();
    if (_inited) {
        GameTimeDataMonitor::getInstance()->onApplicationPauseOrLeverStart();
        QuorvidRetained::getInstance()->applicationOnPause();
    }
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
    if (_inited) QuorvidRetained::getInstance()->applicationOnResume();
}
