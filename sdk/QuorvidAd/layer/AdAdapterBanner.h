#pragma once
// A banner unit: its readiness is its banner state (Loaded or Paused), it
// shows and hides on the Java side, and a close asks the banner manager for
// the next bidding price.
#include "QuorvidAd/layer/AdAdapter.h"

namespace ad {

enum AdBannerState : int32_t {
    AdBannerState_None = 0,
    AdBannerState_Loading = 1,
    AdBannerState_Loaded = 2,
    AdBannerState_Failed = 3,
    AdBannerState_Showing = 4,
    AdBannerState_Paused = 5,
};

class AdAdapterBanner : public AdAdapter {
public:
    bool isReady() override;
    // Loads with no checkers and no listener.
    void preload() override;
    using AdAdapter::preload;
    void sdkCallbackOnAdStartLoading() override;
    void sdkCallbackOnAdLoaded() override;
    void sdkCallbackOnAdLoadError(bool flag, std::string error) override;
    void sdkCallbackOnAdShow() override;
    void sdkCallbackOnAdClosed() override;

    // listener may be null: it replaces the stored one either way.
    void showBanner(AdBannerShowListener* listener);
    void visibleShow();
    void visibleHide();
    void pauseBanner();

    AdBannerState getBannerState() const { return _bannerState; }
    bool isBannerAdapter() const override { return true; }
    void forgetListener(const void* listener) override;

private:
    friend class AdAdapter;
    AdAdapterBanner() = default;

    AdBannerState _bannerState = AdBannerState_None;
    AdBannerShowListener* _bannerShowListener = nullptr;
};

}  // namespace ad
