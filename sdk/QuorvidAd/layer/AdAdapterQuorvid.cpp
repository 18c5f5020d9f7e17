/*
 * Serves house ads from the app's own controllers in place of the Java ad layer. preload looks for
 * ad data and answers before it returns, through the same callbacks that network units use. show
 * opens the house layer and raises a shared flag, which a failed show lowers again.
 */
#include "QuorvidAd/layer/AdAdapterQuorvid.h"

#include "QuorvidAd/house/QuorvidAdController.h"
#include "QuorvidAd/house/QuorvidInterstitialAd.h"
#include "QuorvidAd/house/ZuvAdLayerController.h"
#include "QuorvidAd/layer/AdConditionGameResume.h"
#include "Tool/QuorvidTool.h"

namespace ad {

bool AdAdapterQuorvid::isHasAd() {
    QuorvidInterstitialAd* ad = QuorvidAdController::getInstance()->getQuorvidInterstitialAd(_adapterKey);
    // A registered ad is not enough: with null resource data it counts as no fill.
    return ad && !ad->getValidAdResData().is_null();
}

void AdAdapterQuorvid::preload(AdPreloadListener* listener) {
    // Unlike in the base, a null listener here clears the stored one.
    _preloadListener = listener;
    scheduleRequestTimeoutChecker();
    if (isHasAd()) {
        _ready = true;
        sdkCallbackOnAdLoaded();
    } else {
        _ready = false;
        sdkCallbackOnAdLoadError(false, "Quorvid No Fill");
    }
}

void AdAdapterQuorvid::show(AdIntersitialShowListener* listener) {
    _interstitialListener = listener;
    QuorvidInterstitialAd* ad = QuorvidAdController::getInstance()->getQuorvidInterstitialAd(_adapterKey);
    if (!ad) {
        sdkCallbackOnAdShowFailed("no house interstitial for " + _adapterKey);
        return;
    }
    // Set before the open, which may answer a failed show at once.
    AdConditionGameResume::shared()->houseAdShowing = true;
    _ready = false;
    ZuvAdLayerController::getInstance()->openInterstitialAdLayer(QuorvidAdType_Interstitial, ad,
                                                                 ad->getCurShowAdIndex(), this);
}

void AdAdapterQuorvid::sdkCallbackOnAdShowFailed(const std::string& error) {
    QuorvidTool::AdLog("AdAdapterQuorvid::show failed %s: %s", _adapterKey.c_str(), error.c_str());
    AdConditionGameResume::shared()->houseAdShowing = false;
    _ready = false;
    setLoadState(AdLoadState_Failed);
    // The listener is told last, when the flag and the state are already settled.
    if (_interstitialListener) _interstitialListener->onIntersitialAdShowFailed(error);
}

}  // namespace ad
