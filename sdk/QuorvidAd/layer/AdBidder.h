#pragma once
// A bidding unit: asks the Java side for a price and waits at most 4
// seconds, wins or loses the page's auction, and loads and shows through its
// adapter, standing between the adapter and the page's listeners. Made and
// kept by the bidder factory; it retains its adapter (the adapter factory's).
// Engine thread only.
#include <cstdint>
#include <functional>
#include <string>

#include "QuorvidAd/layer/AdAdapter.h"
#include "QuorvidAd/layer/AdListeners.h"
#include "engine/base/Ref.h"

namespace ad {

enum AdBidState : int32_t {
    AdBidState_Idle = 1,
    AdBidState_Querying = 2,
    AdBidState_PriceReady = 3,
    AdBidState_Won = 4,
    AdBidState_Lost = 5,
    AdBidState_Loading = 6,
    AdBidState_Loaded = 7,
};

class AdBidder : public engine::Ref,
                 public AdPreloadListener,
                 public AdIntersitialShowListener,
                 public AdVideoShowListener,
                 public AdBannerShowListener {
public:
    static constexpr float kPriceTimeoutSec = 4.f;

    // Autoreleased; none without an adapter.
    static AdBidder* create(AdAdapter* adapter);
    ~AdBidder() override;

    // Won, Loading, Loaded or PriceReady: nothing (the callback is neither kept nor
    // called). Otherwise a query with a 4-second time-out; callback runs at the price or the time-out.
    void requestPrice(const std::function<void()>& callback);
    void nativeCallbackOnPriceReady(float price);
    void queryPriceTimeOutCheckCallback(float);
    // Only in PriceReady.
    void notifyWin();
    void notifyLoss();
    void preloadAd();
    void showAd(AdIntersitialShowListener* listener);
    void showVideo(AdVideoShowListener* listener);
    // Only for a banner adapter.
    void showBanner();
    void nativeCallbackOnFacebookGotEncryptCPM(const std::string& cpm) { encryptedCpm = cpm; }
    // Drops a kept show listener equal to listener (one that is going away).
    void forgetListener(const void* listener);

    void onLoadSuccess(AdAdapter*) override { bidState = AdBidState_Loaded; }
    void onLoadDelay(AdAdapter*) override { bidState = AdBidState_Idle; }
    void onLoadTimeout(AdAdapter*) override { bidState = AdBidState_Idle; }
    void onLoadFail(AdAdapter*) override { bidState = AdBidState_Idle; }
    void onIntersitialAdShown(AdAdapter* adapter) override;
    void onIntersitialAdShowFailed(std::string message) override;
    void onIntersitialAdClosed(AdAdapter* adapter) override;
    void onIntersitialAdClicked(AdAdapter* adapter) override;
    void onVideoAdShown(AdAdapter* adapter) override;
    void onVideoAdRewardGot(AdAdapter* adapter) override;
    void onVideoAdRewardCanceled(AdAdapter* adapter) override;
    void onVideoAdClosed(AdAdapter* adapter) override;
    void onVideoAdClicked(AdAdapter* adapter) override;
    // A Facebook bidding banner shown starts the next banner price query at once.
    void onBannerAdShown(AdAdapter* adapter) override;
    void onBannerAdShowFailed(std::string) override { bidState = AdBidState_Idle; }
    void onBannerAdClicked(AdAdapter*) override { bidState = AdBidState_Idle; }

    // Read by the pages; matchedAdKey is written by their auctions.
    float price = 0.f;
    AdAdapter* adapter = nullptr;
    AdBidState bidState = AdBidState_Idle;
    std::string matchedAdKey;
    std::string encryptedCpm;

private:
    explicit AdBidder(AdAdapter* adapter) : adapter(adapter) {}
    const std::string& adKey() const;

    AdIntersitialShowListener* _interstitialListener = nullptr;
    AdVideoShowListener* _videoListener = nullptr;
    std::function<void()> _onPriceDone;
};

}  // namespace ad
