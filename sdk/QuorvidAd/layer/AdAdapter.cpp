/*
 * Carries one ad unit through loading, showing and closing. Requests go to the Java ad layer by
 * adapter key, and the answers come back through the sdkCallbackOn methods, which move the load
 * state and pass the event to named callbacks, listeners and report hooks. The preload that takes
 * a listener arms two scheduler timers, which a loaded, failed or continued load disarms. The
 * loaded minute and the last failure second, written by those answers and by the time-out, decide
 * expiry in isReady and the cool-down in isCanLoad. Listeners are raw pointers, so one about to be
 * destroyed must first go through forgetListener.
 */
#include "QuorvidAd/layer/AdAdapter.h"

#include <new>
#include <vector>

#include "QuorvidAd/AdUtils.h"
#include "QuorvidAd/house/QuorvidAdController.h"
#include "QuorvidAd/layer/AdAdapterBanner.h"
#include "QuorvidAd/layer/AdAdapterQuorvid.h"
#include "QuorvidAd/layer/AdPlatformUtils.h"
#include "QuorvidAd/layer/AdUnitReports.h"
#include "QuorvidFile.h"
#include "Tool/QuorvidTool.h"
#include "engine/base/ClampedCast.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"

namespace ad {

namespace {
// Key and target together name a timer, so scheduling and unscheduling must share these constants.
// Adapters can use the same keys because each passes itself as the target.
constexpr const char* kDelayCheckerKey = "AdAdapter_requestDelayCheckCallback";
constexpr const char* kTimeoutCheckerKey = "AdAdapter_requestTimeOutCheckCallback";

engine::Scheduler* scheduler() {
    return engine::Director::getInstance()->getScheduler();
}
}  // namespace

int32_t adClockSecond() {
    return engine::clampedCast<int32_t>(QuorvidTool::getCurTimeSec());
}

int32_t adClockMinute() {
    return engine::clampedCast<int32_t>(QuorvidTool::getCurTimeSec() / 60);
}

// The country is tested first, so without one the eCPM is not looked up. An eCPM of exactly 0
// counts as unpriced.
bool isSmaatoBannerPriced(const std::string& adKey) {
    const AdUnitReports& reports = AdUnitReports::get();
    return !reports.getCountry().empty() && reports.getEcpmForAdKey(adKey) > 0.f;
}

AdAdapter* AdAdapter::create(AdType type, std::string adapterKey, std::string adKey) {
    AdAdapter* adapter = nullptr;
    switch (type) {
        case AdType_Banner_Admob:
        case AdType_Banner_Facebook:
        case AdType_Banner_Facebook_Bid:
        case AdType_Banner_Smaato:
        case AdType_Banner_Applovin:
            adapter = new (std::nothrow) AdAdapterBanner();
            break;
        case AdType_Native_Quorvid:
            adapter = new (std::nothrow) AdAdapterQuorvid();
            break;
        // Types outside the banner and house cases, AdType_Unknown included, get the plain
        // adapter.
        default:
            adapter = new (std::nothrow) AdAdapter();
            break;
    }
    // The nothrow new answers null when memory runs out, so this test has to come before the call
    // of init.
    if (!adapter) return nullptr;
    return engine::finishCreate(adapter, adapter->init(type, std::move(adapterKey), std::move(adKey)));
}

AdAdapter::~AdAdapter() {
    // The timers' lambdas hold a bare this, so they must go before the adapter does. Asking for
    // the director only if it exists keeps a late destruction from creating a new one.
    if (engine::Director* director = engine::Director::getInstanceIfCreated())
        director->getScheduler()->unscheduleAllForTarget(this);
}

bool AdAdapter::init(AdType type, std::string adapterKey, std::string adKey) {
    _adType = type;
    _adapterKey = std::move(adapterKey);
    _adKey = std::move(adKey);
    _lastFailSec = 0;
    _loadState = AdLoadState_Idle;
    if (type == AdType_Native_Quorvid) {
        // House units are registered by the house-ad controller, not the Java ad layer.
        QuorvidTool::AdLog("AdAdapter::init house unit %s (%s)", _adapterKey.c_str(), _adKey.c_str());
        QuorvidAdController::getInstance()->addAdInit(_adapterKey, _adKey);
    } else {
        // The ad key comes first here, the reverse of the order in init and in addAdInit; both are
        // strings, so the compiler would not notice a swap.
        AdPlatformUtils::init(_adKey, _adapterKey, type);
    }
    return true;
}

bool AdAdapter::isCanLoad() {
    if (_adType == AdType_Banner_Smaato) {
        if (!isSmaatoBannerPriced(_adKey)) {
            QuorvidTool::AdLog("AdAdapter::smaato banner isCanLoad:false");
            return false;
        }
        QuorvidTool::AdLog("AdAdapter::smaato banner isCanLoad:true");
    }
    if (!isAdTypeFacebookAd(_adType)) return true;
    // The subtraction is done in 64 bits so that it cannot overflow. After a failure at second
    // 1000, second 1060 gives 60 and still refuses, 1061 gives 61 and allows, and 990 gives -10
    // and allows. A unit that has not failed has 0 here, so the difference is the whole clock
    // reading.
    const int64_t sinceFailure = int64_t{adClockSecond()} - _lastFailSec;
    // A clock set back behind the failure ends the rest rather than stretching it.
    return sinceFailure > kFacebookCoolDownSec || sinceFailure < 0;
}

bool AdAdapter::isReady() {
    // A loaded minute of 0 means that no load has succeeded, so there is nothing to expire. Whole
    // minutes are compared: an ad loaded at second 119 (minute 1) expires from second 3660 (minute
    // 61), a little under an hour later.
    if (_loadedMinute != 0 && int64_t{adClockMinute()} - _loadedMinute >= kExpiryMinutes) {
        _loadState = AdLoadState_Expired;
        return false;
    }
    return _loadState == AdLoadState_Loaded;
}

void AdAdapter::preload(AdPreloadListener* listener) {
    if (listener) _preloadListener = listener;
    // Both checkers are armed before the request goes out, so an answer given inside the call
    // would already find them and stop them.
    scheduleRequestDelayChecker();
    scheduleRequestTimeoutChecker();
    AdPlatformUtils::preload(_adapterKey);
}

void AdAdapter::show(AdIntersitialShowListener* listener) {
    if (listener) _interstitialListener = listener;
    AdPlatformUtils::show(_adapterKey);
}

void AdAdapter::showVideo(AdVideoShowListener* listener) {
    if (listener) _videoListener = listener;
    AdPlatformUtils::showVideo(_adapterKey);
}

// Both callbacks are replaced on every call, so an empty one clears what an earlier show left,
// whereas a null listener in the other overload keeps the stored one. They stay stored after the
// video ends.
void AdAdapter::showVideo(const Callback& onReward, const Callback& onClose) {
    _onVideoReward = onReward;
    _onVideoClose = onClose;
    AdPlatformUtils::showVideo(_adapterKey);
}

// Addresses are compared without their types. An object with several listener bases can have a
// different address for each, so the pointer passed must be the one to the base that was stored.
void AdAdapter::forgetListener(const void* listener) {
    if (!listener) return;
    if (static_cast<const void*>(_preloadListener) == listener) _preloadListener = nullptr;
    if (static_cast<const void*>(_interstitialListener) == listener) _interstitialListener = nullptr;
    if (static_cast<const void*>(_videoListener) == listener) _videoListener = nullptr;
}

void AdAdapter::nativeAdShow() {
    AdPlatformUtils::nativeAdShow(_adapterKey);
}
void AdAdapter::nativeAdClicked() {
    AdPlatformUtils::nativeAdClicked(_adapterKey);
}
void AdAdapter::nativeAdClosed() {
    AdPlatformUtils::nativeAdClosed(_adapterKey);
}
void AdAdapter::nativeAdChoiceClicked() {
    AdPlatformUtils::nativeAdChoiceClicked(_adapterKey);
}

void AdAdapter::runRegistry(const Registry& registry) {
    std::vector<Callback> snapshot;
    snapshot.reserve(registry.size());
    // The map is walked in name order, which is also the order of the calls. Empty functions are
    // left out because calling one throws. A callback unregistered during the run is still called
    // from the snapshot, so what it captured must last until the run ends.
    for (const auto& entry : registry)
        if (entry.second) snapshot.push_back(entry.second);
    for (const Callback& callback : snapshot) callback();
}

namespace {
void insertOnce(std::map<std::string, std::function<void()>>& registry, const std::string& name,
                const std::function<void()>& callback) {
    // emplace leaves an existing entry untouched; to replace a callback, unregister its name
    // first.
    registry.emplace(name, callback);
}
}  // namespace

void AdAdapter::registOnAdStartLoad(const std::string& name, const Callback& c) {
    insertOnce(_startLoadCallbacks, name, c);
}
void AdAdapter::registOnAdLoaded(const std::string& name, const Callback& c) {
    insertOnce(_loadedCallbacks, name, c);
}
void AdAdapter::registOnAdLoadFailed(const std::string& name, const Callback& c) {
    insertOnce(_loadFailedCallbacks, name, c);
}
void AdAdapter::registOnRequestTimeout(const std::string& name, const Callback& c) {
    insertOnce(_requestTimeoutCallbacks, name, c);
}
void AdAdapter::registOnRequestDelayed(const std::string& name, const Callback& c) {
    insertOnce(_requestDelayedCallbacks, name, c);
}

void AdAdapter::scheduleRequestDelayChecker() {
    // An interval of 0 and a repeat of 0 with a delay make a single call, 10 seconds from now.
    scheduler()->schedule([this](float dt) { requestDelayCheckCallback(dt); }, this, 0.f, 0u,
                          kRequestDelaySec, false, kDelayCheckerKey);
}

void AdAdapter::unscheduleRequestDelayChecker() {
    scheduler()->unschedule(kDelayCheckerKey, this);
}

void AdAdapter::scheduleRequestTimeoutChecker() {
    scheduler()->schedule([this](float dt) { requestTimeOutCheckCallback(dt); }, this, 0.f, 0u,
                          kRequestTimeoutSec, false, kTimeoutCheckerKey);
}

void AdAdapter::unscheduleRequestTimeoutChecker() {
    scheduler()->unschedule(kTimeoutCheckerKey, this);
}

// This is only a warning: the time-out checker keeps running, and a later answer can still move
// the state to Loaded or Failed.
void AdAdapter::requestDelayCheckCallback(float) {
    _loadState = AdLoadState_Delayed;
    runRegistry(_requestDelayedCallbacks);
    if (_preloadListener) _preloadListener->onLoadDelay(this);
}

void AdAdapter::requestTimeOutCheckCallback(float) {
    QuorvidTool::AdLog("AdAdapter::load of %s timed out", _adapterKey.c_str());
    _loadState = AdLoadState_Failed;
    // The failure time is recorded before the callbacks and the listener run, so a Facebook unit
    // asked isCanLoad from one of them already answers with the cool-down.
    _lastFailSec = adClockSecond();
    unscheduleRequestTimeoutChecker();
    nativeAdRequestTimeout();
    runRegistry(_requestTimeoutCallbacks);
    if (_preloadListener) _preloadListener->onLoadTimeout(this);
}

void AdAdapter::sdkCallbackOnAdStartLoading() {
    _loadState = AdLoadState_Loading;
    runRegistry(_startLoadCallbacks);
}

void AdAdapter::sdkCallbackOnAdLoaded() {
    _loadState = AdLoadState_Loaded;
    // The load minute is the new one before the listener asks isReady, or a
    // unit last loaded an hour ago reads as expired inside its own answer.
    _loadedMinute = adClockMinute();
    if (_preloadListener) _preloadListener->onLoadSuccess(this);
    unscheduleRequestDelayChecker();
    unscheduleRequestTimeoutChecker();
    runRegistry(_loadedCallbacks);
    // The report hooks are optional: an empty std::function tests false and is skipped.
    if (const auto& report = AdUnitReports::get().onAdLoadSuccessed) report(_adKey);
}

// The flag is not interpreted here; it goes with the error text to the report hook, while the
// listener is given only the adapter.
void AdAdapter::sdkCallbackOnAdLoadError(bool flag, std::string error) {
    QuorvidTool::AdLog("AdAdapter::load of %s failed: %s", _adapterKey.c_str(), error.c_str());
    _loadState = AdLoadState_Failed;
    if (_preloadListener) _preloadListener->onLoadFail(this);
    _lastFailSec = adClockSecond();
    unscheduleRequestDelayChecker();
    unscheduleRequestTimeoutChecker();
    runRegistry(_loadFailedCallbacks);
    if (const auto& report = AdUnitReports::get().onAdLoadFailed) report(_adKey, flag, error);
}

// The load-failed callbacks run although the load is not marked as failed: the last failure second
// stays, so no cool-down starts, and the preload listener is not told. With both checkers stopped,
// no timer ends this load any more.
void AdAdapter::sdkCallbackOnSdkAdContinue() {
    unscheduleRequestDelayChecker();
    unscheduleRequestTimeoutChecker();
    runRegistry(_loadFailedCallbacks);
}

void AdAdapter::sdkCallbackOnAdShow() {
    // Leaving Loaded makes the base isReady answer false, so one load serves one show.
    _loadState = AdLoadState_Shown;
    if (_onShowHook) _onShowHook();
    const AdUnitReports& reports = AdUnitReports::get();
    if (reports.onAdShow) reports.onAdShow(_adKey);
    if (reports.hasDisplayPlacement)
        reports.hasDisplayPlacement(_adapterKey, _adType, adTypeDisplayName(_adType));
    if (_interstitialListener) _interstitialListener->onIntersitialAdShown(this);
    if (_videoListener) _videoListener->onVideoAdShown(this);
}

void AdAdapter::sdkCallbackOnAdClicked() {
    if (_onClickedHook) _onClickedHook();
    const AdUnitReports& reports = AdUnitReports::get();
    if (reports.onAdClicked) reports.onAdClicked(_adKey);
    if (reports.analyticsAdClicked) reports.analyticsAdClicked(_adKey);
    if (reports.sendAdVipUser) reports.sendAdVipUser();
    // A click leaves the load state alone; only banner types add to the stored click total.
    if (isAdTypeBannerAd(_adType)) QuorvidFile::getInstance()->addTotalBannerAdClickNum();
    if (_interstitialListener) _interstitialListener->onIntersitialAdClicked(this);
    if (_videoListener) _videoListener->onVideoAdClicked(this);
}

void AdAdapter::sdkCallbackOnAdClosed() {
    _loadState = AdLoadState_Closed;
    if (_onClosedHook) _onClosedHook();
    if (_onVideoClose) _onVideoClose();
    if (_interstitialListener) _interstitialListener->onIntersitialAdClosed(this);
    if (_videoListener) _videoListener->onVideoAdClosed(this);
    // A banner hidden for a full-screen ad comes back.
    AdUtilsBanner* banner = AdUtils::shared()->getBanner();
    if (!banner->isVisible()) banner->visibleShow();
    // Only an app-open unit lowers this flag, so the close of another kind of ad leaves it as it
    // stands.
    if (_adType == AdType_Interstitial_AdmobOpen) AdUtils::setAppOpenAdsShowing(false);
}

// The closed hook runs here as well as on a close, so it runs twice for a video that reports both.
// The video close callback and the return of a hidden banner are left to sdkCallbackOnAdClosed.
void AdAdapter::sdkCallbackOnAdVideoAdRewardGot() {
    _loadState = AdLoadState_Closed;
    if (_onClosedHook) _onClosedHook();
    if (_onVideoReward) _onVideoReward();
    if (_videoListener) _videoListener->onVideoAdRewardGot(this);
}

}  // namespace ad
