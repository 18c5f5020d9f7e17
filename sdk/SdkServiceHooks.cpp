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
#include "engine/base/ClampedCast.h"
#include "gtuser2/GTUser.h"
#include "gtuser2/QuorvidAdStatistics.h"
#include "gtuser2/UserBehaviorData.h"

namespace {
// Trips to the background and back before the start touch no tracker.
bool sdkStarted() {
    return QuorvidSdk::getInstance()->isInited();
}

UserBehaviorData* behavior() {
    return UserBehaviorData::getInstance();
}

// The shot's values as the shot text writes them; a touch point far outside
// any screen is clamped, never converted out of range.
SdkShotFacts shotFacts(const UserBehaviorData& data) {
    SdkShotFacts facts;
    facts.shot = data.getCurShootStepNum();
    facts.moveTimes = data.getCurMoveTimeMsecString();
    facts.minX = engine::clampedCast<int>(data.getCurAreaMinVec2().x);
    facts.minY = engine::clampedCast<int>(data.getCurAreaMinVec2().y);
    facts.maxX = engine::clampedCast<int>(data.getCurAreaMaxVec2().x);
    facts.maxY = engine::clampedCast<int>(data.getCurAreaMaxVec2().y);
    facts.swaps = data.getCurClickSwapNum();
    facts.collisions = data.getCurShootCollisionNum();
    facts.pops = data.getCurShootExplodeNum();
    facts.drops = data.getCurShootDropNum();
    facts.consecutive = data.getCurContinueShootNum();
    return facts;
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

    // The telemetry's reports leave only after the start; the level and shot
    // values are kept whatever its switch says.
    h.sendUserInfo = [] {
        if (sdkStarted()) behavior()->sendUserInfo();
    };
    h.sendGameOutInfo = [](bool first) {
        if (sdkStarted()) behavior()->sendGameOutInfo(first);
    };
    h.sendPlayLevelInfo = [] {
        if (sdkStarted()) behavior()->sendPlayLevelInfo();
    };
    h.behaviorLevelStart = [] {
        UserBehaviorData* data = behavior();
        data->resetCurShootStepNum();
        data->setCurLevelStar(0);
        data->setCurGameState(UserBehaviorData::GameState_Playing);
        data->resetCurAreaVer2();
    };
    h.behaviorLevelEnd = [](int seconds, int state) {
        behavior()->setCurPlayLevelTimeSec(seconds);
        behavior()->setCurGameState(state);
    };
    h.behaviorShotStart = [](int levelSeconds) {
        UserBehaviorData* data = behavior();
        data->addCurShootStepNum();
        data->setCurPlayLevelTimeSec(levelSeconds);
        data->resetCurMoveTimeMsecString();
        data->resetCurClickSwapNum();
        data->resetCurShootCollisionNum();
        data->resetCurShootExplodeNum();
        data->resetCurShootDropNum();
        data->resetCurContinueShootNum();
        data->resetCurShootScoreNum();
    };
    h.behaviorShotFacts = []() -> std::optional<SdkShotFacts> { return shotFacts(*behavior()); };
    h.behaviorAddShotLine = [](int level, int playCount, const std::string& line) {
        behavior()->addLevelInfoForShootStep(level, playCount, line);
    };
    h.behaviorResetArea = [] { behavior()->resetCurAreaVer2(); };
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
