#include "QuorvidAd/layer/AdBidder.h"

#include <new>

#include "QuorvidAd/AdUtils.h"
#include "QuorvidAd/layer/AdAdapterBanner.h"
#include "QuorvidAd/layer/AdAdapterFactory.h"
#include "QuorvidAd/layer/AdPlatformUtils.h"
#include "QuorvidAd/layer/AdTimeCountUtils.h"
#include "Tool/QuorvidTool.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"

namespace ad {

namespace {
constexpr const char* kPriceTimeoutKey = "AdBidder_queryPriceTimeOutCheckCallback";
const std::string kNoKey;
}  // namespace

AdBidder* AdBidder::create(AdAdapter* adapter) {
    if (!adapter) return nullptr;
    AdBidder* bidder = new (std::nothrow) AdBidder(adapter);
    if (!bidder) return nullptr;
    // Kept alive here too: the adapter factory may let go of it first.
    adapter->retain();
    bidder->autorelease();
    return bidder;
}

AdBidder::~AdBidder() {
    if (engine::Director* director = engine::Director::getInstanceIfCreated())
        director->getScheduler()->unscheduleAllForTarget(this);
    if (AdAdapterFactory* factory = AdAdapterFactory::getInstanceIfCreated()) {
        factory->forgetListener(static_cast<AdPreloadListener*>(this));
        factory->forgetListener(static_cast<AdIntersitialShowListener*>(this));
        factory->forgetListener(static_cast<AdVideoShowListener*>(this));
        factory->forgetListener(static_cast<AdBannerShowListener*>(this));
    }
    if (adapter) {
        adapter->forgetListener(static_cast<AdPreloadListener*>(this));
        adapter->forgetListener(static_cast<AdIntersitialShowListener*>(this));
        adapter->forgetListener(static_cast<AdVideoShowListener*>(this));
        adapter->forgetListener(static_cast<AdBannerShowListener*>(this));
        adapter->release();
    }
}

const std::string& AdBidder::adKey() const {
    return adapter ? adapter->getAdKey() : kNoKey;
}

void AdBidder::requestPrice(const std::function<void()>& callback) {
    if (bidState == AdBidState_PriceReady || bidState == AdBidState_Won || bidState == AdBidState_Loading ||
        bidState == AdBidState_Loaded)
        return;
    _onPriceDone = callback;
    bidState = AdBidState_Querying;
    engine::Director::getInstance()->getScheduler()->schedule(
        [this](float dt) { queryPriceTimeOutCheckCallback(dt); }, this, 0.f, 0u, kPriceTimeoutSec, false,
        kPriceTimeoutKey);
    AdPlatformUtils::bidQueryPrice(adKey());
}

void AdBidder::nativeCallbackOnPriceReady(float reported) {
    engine::Director::getInstance()->getScheduler()->unschedule(kPriceTimeoutKey, this);
    bidState = AdBidState_PriceReady;
    price = reported;
    if (_onPriceDone) {
        const std::function<void()> done = _onPriceDone;
        done();
    }
}

void AdBidder::queryPriceTimeOutCheckCallback(float) {
    QuorvidTool::AdLog("AdBidder: no price for %s within %.0f s", adKey().c_str(), kPriceTimeoutSec);
    bidState = AdBidState_Idle;
    engine::Director::getInstance()->getScheduler()->unschedule(kPriceTimeoutKey, this);
    if (_onPriceDone) {
        const std::function<void()> done = _onPriceDone;
        done();
    }
}

void AdBidder::notifyWin() {
    if (bidState != AdBidState_PriceReady) return;
    bidState = AdBidState_Won;
    AdPlatformUtils::bidNotifyWin(adKey());
}

void AdBidder::notifyLoss() {
    if (bidState != AdBidState_PriceReady) return;
    bidState = AdBidState_Lost;
    AdPlatformUtils::bidNotifyLoss(adKey());
}

void AdBidder::preloadAd() {
    bidState = AdBidState_Loading;
    if (adapter) adapter->preload(static_cast<AdPreloadListener*>(this));
}

void AdBidder::showAd(AdIntersitialShowListener* listener) {
    _interstitialListener = listener;
    if (adapter) adapter->show(static_cast<AdIntersitialShowListener*>(this));
}

void AdBidder::showVideo(AdVideoShowListener* listener) {
    _videoListener = listener;
    if (adapter) adapter->showVideo(static_cast<AdVideoShowListener*>(this));
}

void AdBidder::forgetListener(const void* listener) {
    if (!listener) return;
    if (static_cast<const void*>(_interstitialListener) == listener) _interstitialListener = nullptr;
    if (static_cast<const void*>(_videoListener) == listener) _videoListener = nullptr;
}

void AdBidder::showBanner() {
    if (adapter && adapter->isBannerAdapter())
        static_cast<AdAdapterBanner*>(adapter)->showBanner(static_cast<AdBannerShowListener*>(this));
}

void AdBidder::onIntersitialAdShown(AdAdapter* a) {
    bidState = AdBidState_Idle;
    if (_interstitialListener) _interstitialListener->onIntersitialAdShown(a);
}

void AdBidder::onIntersitialAdShowFailed(std::string message) {
    bidState = AdBidState_Idle;
    if (_interstitialListener) _interstitialListener->onIntersitialAdShowFailed(std::move(message));
}

void AdBidder::onIntersitialAdClosed(AdAdapter* a) {
    bidState = AdBidState_Idle;
    if (_interstitialListener) _interstitialListener->onIntersitialAdClosed(a);
}

void AdBidder::onIntersitialAdClicked(AdAdapter* a) {
    bidState = AdBidState_Idle;
    if (_interstitialListener) _interstitialListener->onIntersitialAdClicked(a);
}

void AdBidder::onVideoAdShown(AdAdapter* a) {
    bidState = AdBidState_Idle;
    if (_videoListener) _videoListener->onVideoAdShown(a);
}

void AdBidder::onVideoAdRewardGot(AdAdapter* a) {
    bidState = AdBidState_Idle;
    if (_videoListener) _videoListener->onVideoAdRewardGot(a);
}

void AdBidder::onVideoAdRewardCanceled(AdAdapter* a) {
    bidState = AdBidState_Idle;
    if (_videoListener) _videoListener->onVideoAdRewardCanceled(a);
}

void AdBidder::onVideoAdClosed(AdAdapter* a) {
    bidState = AdBidState_Idle;
    if (_videoListener) _videoListener->onVideoAdClosed(a);
}

void AdBidder::onVideoAdClicked(AdAdapter* a) {
    bidState = AdBidState_Idle;
    if (_videoListener) _videoListener->onVideoAdClicked(a);
}

void AdBidder::onBannerAdShown(AdAdapter*) {
    bidState = AdBidState_Idle;
    if (adapter && adapter->getAdType() == AdType_Banner_Facebook_Bid)
        AdUtils::shared()->getBanner()->startGetBiddingPrice(
            AdTimeCountUtils::getInstance()->getLastLevelTime());
}

}  // namespace ad
