#include "QuorvidSdk.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "NetAct.h"
#include "QuorvidAd/AdUtils.h"
#include "QuorvidAd/house/QuorvidAdController.h"
#include "QuorvidAd/layer/AdNativeCallbacks.h"
#include "QuorvidAd/layer/AdTimeCountUtils.h"
#include "QuorvidAppConfig.h"
#include "QuorvidFile.h"
#include "QuorvidLanguage.h"
#include "QuorvidNet.h"
#include "QuorvidPlatform.h"
#include "QuorvidServerConfig.h"
#include "QuorvidUserData.h"
#include "ServerSendController.h"
#include "SingletonRegistry.h"
#include "Tool/QuorvidTool.h"
#include "UrlEncodeHelper.h"
#include "adsource/AdSourceUtils.h"
#include "analytics/UnityEventManager.h"
#include "analytics/ZuvGoogleAnalytics.h"
#include "engine/base/ClampedCast.h"
#include "engine/base/Log.h"
#include "gtuser2/GTUser.h"
#include "gtuser2/QuorvidLevelStatistics.h"
#include "json11/json11.h"

namespace {
std::unique_ptr<QuorvidSdk>& instanceSlot() {
    static std::unique_ptr<QuorvidSdk> instance;
    return instance;
}

SdkServiceHooks& hooks() {
    return SdkServiceHooks::get();
}

QuorvidTool* tool() {
    return QuorvidTool::getInstance();
}

int nowSec() {
    return engine::clampedCast<int>(QuorvidTool::getCurTimeSec());
}

// The first-launch facts go in before any tracker starts: they count days from the first-launch minute.
void storeFirstLaunchFacts() {
    QuorvidFile* file = QuorvidFile::getInstance();
    if (file->getFirstLaunchMin() == 0) file->saveCurTimeToFirstLaunchMin();
    if (file->getFirstLaunchSec() == 0) file->saveCurTimeToFirstLaunchSec();
    if (file->getFirstVersionCode() == 0) file->saveFirstVersionCode();
    file->addLoginGameNum();
}

// The decimal version of a reply's "adVersion": 0 for anything but a numeric text;
// one past the int range is held at its edge (strtoll holds it at its own first).
int adVersionOf(const json11::Json& value) {
    if (!value.is_string()) return 0;
    const std::string& text = value.string_value();
    char* end = nullptr;
    const long long n = std::strtoll(text.c_str(), &end, 10);
    if (end == text.c_str()) return 0;
    return engine::clampedCast<int>(n);
}

const std::vector<QuorvidSdk::StartStep> kStartStepTable = {
    {"AdTimeCountUtils::setInGameTimeStart",
     [](QuorvidSdk&) { ad::AdTimeCountUtils::getInstance()->setInGameTimeStart(); }},
    {"QuorvidAppConfig::getInstance", [](QuorvidSdk&) { QuorvidAppConfig::getInstance(); }},
    {"QuorvidServerConfig::init", [](QuorvidSdk&) { QuorvidServerConfig::getInstance()->init(); }},
    {"QuorvidPlatform::setGameLaunchFinished", [](QuorvidSdk&) { QuorvidPlatform::setGameLaunchFinished(); }},
    {"QuorvidLanguage::init", [](QuorvidSdk&) { QuorvidLanguage::getInstance()->init(); }},
    {"QuorvidFile::firstLaunchFacts", [](QuorvidSdk&) { storeFirstLaunchFacts(); }},
    {"QuorvidUserData::setCurLoginGameTimeSec",
     [](QuorvidSdk&) { QuorvidUserData::getInstance()->setCurLoginGameTimeSec(nowSec()); }},
    {"GameTimeDataMonitor::getInstance", [](QuorvidSdk&) { SdkServiceHooks::run(hooks().playTimeMonitorStart); }},
    {"AdWorth::start", [](QuorvidSdk&) { SdkServiceHooks::run(hooks().adWorthStart); }},
    {"QuorvidRetained::init", [](QuorvidSdk&) { SdkServiceHooks::run(hooks().retainedInit); }},
    {"GTUser::setup", [](QuorvidSdk& sdk) { gtuser2::GTUser::getInstance()->setup(sdk.getGroup()); }},
    {"AdSourceUtils::requestAllSource",
     [](QuorvidSdk&) { adsource::AdSourceUtils::getInstance()->requestAllSource(); }},
    {"QuorvidRetained::setGroup1_10",
     [](QuorvidSdk& sdk) { SdkServiceHooks::run(hooks().retainedSetGroup, sdk.getGroup()); }},
    {"AdUtils::init", [](QuorvidSdk&) { ad::AdUtils::shared()->init(); }},
    {"AdWorthUtils::readEcpmFromServer",
     [](QuorvidSdk&) {
         if (QuorvidAppConfig::getInstance()->isUseAdSdk()) SdkServiceHooks::run(hooks().readEcpmFromServer);
     }},
    {"QuorvidLevelStatistics::statistics_levelStart",
     [](QuorvidSdk& sdk) {
         if (QuorvidFile::getInstance()->isFirstLaunchGame())
             QuorvidLevelStatistics::getInstance()->statistics_levelStart(sdk.getLevelType(), 0);
     }},
    {"QuorvidPlatform::setReturnLevelType",
     [](QuorvidSdk& sdk) { SdkServiceHooks::run(hooks().retainedSetLevelType, sdk.getLevelType()); }},
    {"QuorvidTool::setStartTime", [](QuorvidSdk&) { tool()->setStartTime(QuorvidSdk::kGameTotalTime); }},
    {"UserBehaviorData::sendUserInfo",
     [](QuorvidSdk&) {
         SdkServiceHooks::run(hooks().sendUserInfo);
         SdkServiceHooks::run(hooks().sendGameOutInfo, true);
     }},
    {"ZuvGoogleAnalytics::getInstance", [](QuorvidSdk&) { zuvAnalytics::ZuvGoogleAnalytics::getInstance(); }},
    {"QuorvidSdk::requestConfigDataFromServer", [](QuorvidSdk& sdk) { sdk.requestConfigDataFromServer(); }},
    {"QuorvidRetained::applicationOnResume", [](QuorvidSdk&) { SdkServiceHooks::run(hooks().retainedOnResume); }},
    // Sent only once the advertising id is known.
    {"UnityEventManager::SendSessionEvent",
     [](QuorvidSdk&) { UnityEventManager::GetUnityEventManager()->SendSessionEventByAuto(); }},
    {"UnityEventManager::scanUnityEventRevenue", [](QuorvidSdk&) { UnityEventManager::scanUnityEventRevenue(); }},
    {"AdWorthEventUtils::sendTotalWorthForEventByGame",
     [](QuorvidSdk&) { SdkServiceHooks::run(hooks().sendTotalWorthForEventByGame); }},
};
}  // namespace

const std::vector<QuorvidSdk::StartStep>& QuorvidSdk::startSteps() {
    return kStartStepTable;
}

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
    _startLog.clear();
    _delegate = delegate;
    _levelType = levelType;
    _group = group;
    _inBackground = false;
    _inited = true;
    for (const StartStep& step : startSteps()) {
        engine::log("SDK start: %s", step.name);
        _startLog.emplace_back(step.name);
        step.run(*this);
    }
}

void QuorvidSdk::addPlaySlice() {
    // A clock set back gives no negative play time.
    int seconds = tool()->getIntervalTimeForStart(kGameTotalTime);
    if (seconds > kMaxPlaySliceSec) seconds = kMaxPlaySliceSec;
    if (seconds < 0) seconds = 0;
    QuorvidFile::getInstance()->addGameTotalTimeSec(seconds);
    QuorvidUserData::getInstance()->addCurPlayGameTimeSec(seconds);
}

int QuorvidSdk::levelSeconds() {
    return std::max(tool()->getIntervalTimeForStart(kLevelTotalTime), 0);
}

void QuorvidSdk::onAppEnterBackground() {
    ServerSendController::getInstance()->resetAllOnPause();
    ad::AdUtils::shared()->onPause();
    SdkServiceHooks::run(hooks().usageRecordPause);
    SdkServiceHooks::run(hooks().adWorthLogPause);
    ad::AdTimeCountUtils::getInstance()->onAppPause();
    addPlaySlice();
    SdkServiceHooks::run(hooks().playTimeMonitorSave);
    SdkServiceHooks::run(hooks().sendUserInfo);
    SdkServiceHooks::run(hooks().sendGameOutInfo, false);
    SdkServiceHooks::run(hooks().sendPlayLevelInfo);
    SdkServiceHooks::run(hooks().retainedOnPause);
    // A trip away caused by a full-screen ad is not the player's pause.
    if (!ad::AdUtils::getAdShowing() && !ad::AdUtils::getAdShowingVideo())
        zuvAnalytics::ZuvGoogleAnalytics::getInstance()->onAppPause();
    _inBackground = true;
}

void QuorvidSdk::onAppEnterForeground() {
    // Before the ad layer's return, which clears the showing flags.
    if (!ad::AdUtils::getAdShowing() && !ad::AdUtils::getAdShowingVideo() && _inBackground)
        zuvAnalytics::ZuvGoogleAnalytics::getInstance()->onAppResume();
    _inBackground = false;
    ad::AdUtils::shared()->onResume();
    SdkServiceHooks::run(hooks().usageRecordResume);
    SdkServiceHooks::run(hooks().adWorthLogResume);
    tool()->setStartTime(kGameTotalTime);
    ad::AdTimeCountUtils::getInstance()->onAppResume();
    SdkServiceHooks::run(hooks().retainedOnResume);
    UnityEventManager::GetUnityEventManager()->scanUnityEventLogSend();
}

void QuorvidSdk::levelStart(int level) {
    tool()->setStartTime(kLevelTotalTime);
    QuorvidFile::getInstance()->addPlayNumForLevel(level);
    SdkServiceHooks::run(hooks().playTimeMonitorSave);
    SdkServiceHooks::run(hooks().behaviorLevelStart);
    SdkServiceHooks::run(hooks().sendPlayLevelInfo);
}

void QuorvidSdk::levelEnd(int, int state) {
    const int seconds = levelSeconds();
    QuorvidFile::getInstance()->addLevelTotalTimeSec(seconds);
    SdkServiceHooks::run(hooks().behaviorLevelEnd, seconds, state);
    SdkServiceHooks::run(hooks().sendPlayLevelInfo);
    addPlaySlice();
    SdkServiceHooks::run(hooks().sendUserInfo);
    SdkServiceHooks::run(hooks().sendGameOutInfo, false);
    SdkServiceHooks::run(hooks().playTimeMonitorSave);
    // Play time is never counted twice.
    tool()->setStartTime(kGameTotalTime);
}

void QuorvidSdk::levelShootStart() {
    tool()->setStartTimeMsec(kCurShootTime);
    SdkServiceHooks::run(hooks().behaviorShotStart, levelSeconds());
    SdkServiceHooks::run(hooks().playTimeMonitorSave);
}

std::string QuorvidSdk::shotLine(const SdkShotFacts& f, int millis) {
    std::string moves = f.moveTimes;
    if (!moves.empty() && moves.back() == ',') moves.pop_back();
    char tail[160];
    std::snprintf(tail, sizeof(tail), "@%d,%d,%d,%d,%d,%d,%d,%d,%d", f.minX, f.minY, f.maxX, f.maxY, f.swaps,
                  f.collisions, f.pops, f.drops, f.consecutive);
    char head[48];
    std::snprintf(head, sizeof(head), "%s%d,%d,", f.shot == 1 ? "" : ",", f.shot, millis);
    return head + moves + tail;
}

void QuorvidSdk::levelShootEnd() {
    if (hooks().behaviorShotFacts) {
        if (const std::optional<SdkShotFacts> facts = hooks().behaviorShotFacts()) {
            const int level = QuorvidUserData::getInstance()->getCurLevel();
            const int playCount = QuorvidUserData::getInstance()->getPlayNumForLevel(level);
            SdkServiceHooks::run(hooks().behaviorAddShotLine, level, playCount,
                                 shotLine(*facts, tool()->getIntervalTimeMsecForStart(kCurShootTime)));
        }
    }
    SdkServiceHooks::run(hooks().playTimeMonitorSave);
    SdkServiceHooks::run(hooks().behaviorResetArea);
}

std::string QuorvidSdk::adConfigRequest(int appVersion, int adVersion, const std::string& packageName,
                                        const std::string& uid) {
    // The two texts go in through the JSON writer, so a quote in them cannot end the string early.
    char numbers[160];
    std::snprintf(numbers, sizeof(numbers), "{\"sdkVersion\":\"%d\",\"appVersion\":\"%d\",\"adVersion\":\"%d\",",
                  kSdkVersion, appVersion, adVersion);
    return std::string(numbers) + "\"packname\":" + json11::Json(packageName).dump() +
           ",\"uid\":" + json11::Json(uid).dump() + "}";
}

void QuorvidSdk::requestConfigDataFromServer() {
    const std::string request =
        adConfigRequest(QuorvidPlatform::getAppVersion(), QuorvidFile::getInstance()->getServerConfigAdVersion(),
                        QuorvidPlatform::getPackageName(), QuorvidFile::getInstance()->getRandomUUID());
    QuorvidTool::AdLog("发送广告配置请求:%s", request.c_str());
    QuorvidNet::getInstance()->sendHttp(NET_ACT_AD_CONFIG, UrlEncodeHelper::url_encode(request),
                                        &QuorvidSdk::onAdConfigReply, 1, 5);
}

void QuorvidSdk::onAdConfigReply(const std::string& reply) {
    QuorvidTool::AdLog("发送广告配置请求回调：%s", reply.c_str());
    std::string error;
    const json11::Json json = json11::Json::parse(reply, error);
    if (!error.empty() || !json.is_object()) {
        QuorvidTool::AdLog("QuorvidAd_发送失败1");
        return;
    }
    const json11::Json& data = json["data"];
    if (data.is_null()) {
        QuorvidTool::AdLog("广告请求返回数据：没有data字段");
        return;
    }
    const json11::Json& scrambled = data["adJson"];
    if (!scrambled.is_string()) {
        QuorvidTool::AdLog("广告请求返回数据：没有data.data字段");
        return;
    }
    const std::string text = tool()->decrypt(scrambled.string_value());
    QuorvidTool::AdLog("data.adJson = %s", text.c_str());
    const json11::Json document = json11::Json::parse(text, error);
    if (!error.empty()) {
        QuorvidTool::AdLog("data.adJson不能被解析为json！！！");
        return;
    }
    if (document.is_object() && !document["ad"].is_null()) {
        const std::string stored = document.dump();
        QuorvidServerConfig::getInstance()->setServerConfig(stored);
        QuorvidServerConfig::getInstance()->updateJsonParameters(stored);
    }
    if (data.is_object() && data.object_items().count("adVersion"))
        QuorvidFile::getInstance()->setServerConfigAdVersion(adVersionOf(data["adVersion"]));
}

void QuorvidSdk::requestDeviceId() {
    if (QuorvidFile::getInstance()->getDeviceId().empty()) QuorvidPlatform::requestDeviceId();
}
