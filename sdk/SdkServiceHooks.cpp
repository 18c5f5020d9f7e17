#include "SdkServiceHooks.h"

#include "GameTimeDataMonitor.h"
#include "QuorvidAd/AdWorthEventUtils.h"
#include "QuorvidAd/worth/AdWorthDataUtils.h"
#include "QuorvidAd/worth/AdWorthEventDataUtils.h"
#include "QuorvidAd/worth/AdWorthLogSender.h"
#include "QuorvidAd/worth/AdWorthStatistic.h"
#include "QuorvidAd/worth/AdWorthUtils.h"
#include "QuorvidPlatform.h"
#include "QuorvidRetained.h"
#include "QuorvidSdk.h"
#include "SingletonRegistry.h"
#include "gtuser2/GTUser.h"
#include "gtuser2/QuorvidAdStatistics.h"

namespace {
// Trips to the background and back before the start touch no tracker.
bool sdkStarted() {
    return QuorvidSdk::getInstance()->isInited();
}

// The entries of the services that are built.
SdkServiceHooks builtServices() {
    SdkServiceHooks h;
    // The country and eCPM table, the worth totals and the log before any ad shows;
    // the ad-id table before the ad manager, which hands it the configuration.
    h.adWorthStart = [] {
        ad::AdWorthUtils::getInstance();
        ad::AdWorthDataUtils::getInstance();
        ad::AdWorthLogSender::getInstance();
        ad::AdWorthStatistic::getInstance();
        // The conversion events' counters take the worth of every ad shown from now on.
        ad::AdWorthEventDataUtils::getInstance()->init();
        // The conversion events loaded and their tick started.
        ad::AdWorthEventUtils::getInstance()->init();
        // The ad statistics take the ad managers' show and click reports.
        QuorvidAdStatistics::getInstance();
    };
    h.sendTotalWorthForEventByGame = [] {
        ad::AdWorthEventUtils::getInstance()->sendTotalWorthForEventByGame();
    };
    h.readEcpmFromServer = [] { ad::AdWorthUtils::getInstance()->readEcpmFromServer(); };
    h.adWorthLogPause = [] { ad::AdWorthLogSender::getInstance()->onAppPause(); };
    h.adWorthLogResume = [] { ad::AdWorthLogSender::getInstance()->onAppResume(); };

    h.playTimeMonitorStart = [] { GameTimeDataMonitor::getInstance(); };
    h.playTimeMonitorSave = [] {
        if (sdkStarted()) GameTimeDataMonitor::getInstance()->onApplicationPauseOrLeverStart();
    };

    h.retainedInit = [] { QuorvidRetained::getInstance()->init(); };
    h.retainedSetGroup = [](int group) { QuorvidRetained::getInstance()->setGroup1_10(group); };
    h.retainedSetLevelType = [](int levelType) { QuorvidPlatform::setReturnLevelType(levelType); };
    h.retainedOnPause = [] {
        if (sdkStarted()) QuorvidRetained::getInstance()->applicationOnPause();
    };
    h.retainedOnResume = [] {
        if (sdkStarted()) QuorvidRetained::getInstance()->applicationOnResume();
    };

    h.usageRecordPause = [] {
        if (sdkStarted()) gtuser2::GTUser::getInstance()->onPause();
    };
    h.usageRecordResume = [] {
        if (sdkStarted()) gtuser2::GTUser::getInstance()->onResume();
    };
    return h;
}

SdkServiceHooks& slot() {
    static SdkServiceHooks hooks = builtServices();
    return hooks;
}
}  // namespace

REGISTER_STATIC_STATE_RESET(SdkServiceHooks);

SdkServiceHooks& SdkServiceHooks::get() {
    return slot();
}

void SdkServiceHooks::resetForTest() {
    slot() = builtServices();
}
