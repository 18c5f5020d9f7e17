/*
 * Gives banner units a state of their own beside the base's load state, and answers isReady from
 * it. The load callbacks set it before handing on to AdAdapter, so a listener that asks isReady
 * inside its answer gets the new result. Showing and pausing set it directly after the Java call.
 */
#include "QuorvidAd/layer/AdAdapterBanner.h"

#include "QuorvidAd/AdUtils.h"
#include "QuorvidAd/layer/AdPlatformUtils.h"
#include "Tool/QuorvidTool.h"

namespace ad {

// The base's 60-minute expiry does not apply here. The Smaato price is looked up on each call, so
// a loaded banner stops being ready once its price or the country is gone.
bool AdAdapterBanner::isReady() {
    if (_adType == AdType_Banner_Smaato) {
        if (!isSmaatoBannerPriced(_adKey)) {
            QuorvidTool::AdLog("AdAdapterBanner::smaato banner isReady:false");
            return false;
        }
        QuorvidTool::AdLog("AdAdapterBanner::smaato banner isReady:true");
    }
    return _bannerState == AdBannerState_Loaded || _bannerState == AdBannerState_Paused;
}

void AdAdapterBanner::preload() {
    _bannerState = AdBannerState_Loading;
    AdPlatformUtils::preload(_adapterKey);
}

void AdAdapterBanner::sdkCallbackOnAdStartLoading() {
    _bannerState = AdBannerState_Loading;
    AdAdapter::sdkCallbackOnAdStartLoading();
}

void AdAdapterBanner::sdkCallbackOnAdLoaded() {
    _bannerState = AdBannerState_Loaded;
    AdAdapter::sdkCallbackOnAdLoaded();
}

void AdAdapterBanner::sdkCallbackOnAdLoadError(bool flag, std::string error) {
    _bannerState = AdBannerState_Failed;
    AdAdapter::sdkCallbackOnAdLoadError(flag, std::move(error));
}

void AdAdapterBanner::sdkCallbackOnAdShow() {
    if (_bannerShowListener) _bannerShowListener->onBannerAdShown(this);
    AdAdapter::sdkCallbackOnAdShow();
}

void AdAdapterBanner::sdkCallbackOnAdClosed() {
    // The base goes first, so listeners have heard of the close and a hidden banner is visible
    // again before the banner manager handles the bidding.
    AdAdapter::sdkCallbackOnAdClosed();
    AdUtils::shared()->getBanner()->onCloseBiddingBanner();
}

void AdAdapterBanner::showBanner(AdBannerShowListener* listener) {
    _bannerShowListener = listener;
    AdPlatformUtils::showBanner(_adapterKey);
    _bannerState = AdBannerState_Showing;
}

void AdAdapterBanner::forgetListener(const void* listener) {
    AdAdapter::forgetListener(listener);
    if (listener && static_cast<const void*>(_bannerShowListener) == listener) _bannerShowListener = nullptr;
}

void AdAdapterBanner::visibleShow() {
    AdPlatformUtils::visibleShowBanner(_adapterKey);
}

void AdAdapterBanner::visibleHide() {
    AdPlatformUtils::visibleHideBanner(_adapterKey);
}

void AdAdapterBanner::pauseBanner() {
    visibleHide();
    // Paused still counts as ready, so the banner can be shown again without a new load;
    // visibleHide alone leaves the state unchanged.
    _bannerState = AdBannerState_Paused;
}

}  // namespace ad
