/*
 * Applies the ad configuration to the networks, settings and managers, and drives the resume ad. A
 * configuration passes its check first, then flows through platforms and global settings to the
 * banner, interstitial and video managers. On the way out the app's pause is noted and the resume
 * page preloaded; on the way back that note is used up and, if the resume condition agrees, a
 * delayed action shows the page or calls the custom hook. The showing flags live in the one shared
 * instance and link these two paths.
 */
#include "QuorvidAd/AdUtils.h"

#include <new>

#include "QuorvidAd/layer/AdConditionGameResume.h"
#include "QuorvidAd/layer/AdGlobalData.h"
#include "QuorvidAd/layer/AdPlatformUtils.h"
#include "QuorvidAd/layer/AdUnitReports.h"
#include "QuorvidAppConfig.h"
#include "QuorvidServerConfig.h"
#include "SingletonRegistry.h"
#include "Tool/QuorvidTool.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"

namespace ad {

namespace {
AdUtils*& instanceSlot() {
    static AdUtils* instance = nullptr;
    return instance;
}
}  // namespace

AdUtils* AdUtils::shared() {
    AdUtils*& slot = instanceSlot();
    if (!slot) {
        slot = new AdUtils();
        REGISTER_SINGLETON_RESET(AdUtils);
    }
    return slot;
}

void AdUtils::resetForTest() {
    AdUtils*& slot = instanceSlot();
    AdUtils* old = slot;
    // The slot is emptied before the release, so anything that calls shared() during destruction
    // cannot get the dying instance.
    slot = nullptr;
    if (old) old->release();
}

AdUtils::AdUtils() {
    // Owned from here on: a reset before any frame drained the pool still frees them.
    _video = new (std::nothrow) AdUtilsVideo();
    _interstitial = new (std::nothrow) AdUtilsInterstitial();
}

AdUtils::~AdUtils() {
    // The scheduled resume action captures this, so it has to be dropped before the object goes.
    // The director is looked up without creating one.
    if (engine::Director* director = engine::Director::getInstanceIfCreated())
        director->getScheduler()->unscheduleAllForTarget(this);
    if (_interstitial) _interstitial->release();
    if (_video) _video->release();
}

void AdUtils::init() {
    if (!QuorvidAppConfig::getInstance()->isUseAdSdk()) return;
    AdGlobalData::getInstance()->onGameLaunch();
    initAdUitls();
}

void AdUtils::initAdUitls() {
    const json11::Json& ad = QuorvidServerConfig::getInstance()->getJsonServerConfig()["ad"];
    std::string reason;
    applyAdConfig(ad, &reason);
}

bool AdUtils::applyAdConfig(const json11::Json& ad, std::string* reason) {
    std::string why;
    if (!AdConfigDocument::check(ad, &why)) {
        engine::log("ad configuration refused: %s; the ad layer keeps what it had", why.c_str());
        if (reason) *reason = why;
        return false;
    }
    _initPlatformAppId(ad);
    // Must run before the sections are read: the banner manager is handed _bannerInterval, which
    // this call sets.
    _readGlobalConfig(ad);
    // Banners first: a unit key shared between sections takes the banner type.
    _banner.init(ad["banners"], _bannerInterval);
    if (_interstitial) _interstitial->init(ad["interstitials"]);
    if (_video) _video->init(ad["videos"]);
    if (const auto& statistics = AdUnitReports::get().initAdStatistics) statistics(ad);
    return true;
}

void AdUtils::_initPlatformAppId(const json11::Json& ad) {
    for (const AdPlatformEntry& entry : AdConfigDocument::readPlatforms(ad)) {
        if (entry.hasExtra)
            AdPlatformUtils::initPlatformAdpters(entry.platform, entry.appId, entry.extra);
        else
            AdPlatformUtils::initPlatformAdpters(entry.platform, entry.appId);
    }
}

void AdUtils::_readGlobalConfig(const json11::Json& ad) {
    const AdGlobalSettings settings = AdConfigDocument::readGlobal(ad);
    _showGap = settings.showGap;
    _bannerInterval = settings.bannerInterval;
    // Without the entry the value in force stays: 45 at first, or what an earlier configuration
    // set.
    if (settings.hasRequestTimeOut) _requestTimeOut = settings.requestTimeOut;
}

void AdUtils::onPause() {
    onEnterBackground();
}

void AdUtils::onResume() {
    onEnterForeground();
    AdConditionGameResume::shared()->onResume();
}

void AdUtils::onEnterBackground() {
    QuorvidTool::AdLog("onPause,进入后台");
    // Set before the early return below, so the way back counts as a return from a pause even when
    // an ad was on screen.
    AdConditionGameResume::shared()->setOnPauseState(true);
    if (_adShowing) {
        QuorvidTool::AdLog("正在展示广告 不请求广告");
        return;
    }
    if (_interstitial) _interstitial->preload(_onResumePage);
}

void AdUtils::onEnterForeground() {
    QuorvidTool::AdLog("onResume,进入前台");
    // Cleared ahead of the pause check, so a resume without a pause still resets both flags.
    _adShowing = false;
    _adShowingVideo = false;
    AdConditionGameResume* resume = AdConditionGameResume::shared();
    if (!resume->getOnPauseState()) {
        QuorvidTool::AdLog("后台返回不生效，没有onPause");
        return;
    }
    // Used up here: a second resume without a new pause stops at the check above.
    resume->setOnPauseState(false);
    if (!resume->isResumeCanShow()) return;
    engine::Director::getInstance()->getScheduler()->schedule([this](float) { runResumeAction(); }, this, 0.f,
                                                              0u, kResumeDelaySec, false, kResumeActionKey);
}

void AdUtils::runResumeAction() {
    QuorvidTool::AdLog("AdUtils_onResume_show");
    // A copy, because the hook takes a mutable reference: what it writes there does not reach
    // _onResumePage. The close callback below captures its own copy, since it can run after this
    // method has returned.
    std::string page = _onResumePage;
    if (_customOnResume) {
        _customOnResume(page);
        return;
    }
    if (!_interstitial) return;
    // The close asks the manager afresh: the root outlives this call, the page may not.
    _interstitial->show(
        page,
        [page] {
            if (AdUtilsInterstitial* manager = AdUtils::shared()->getInterstitial()) manager->preload(page);
        },
        nullptr);
}

}  // namespace ad
