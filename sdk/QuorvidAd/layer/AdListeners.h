#pragma once
// What an adapter tells its listeners. Every operation does nothing by
// default; listeners are borrowed and must outlive the adapters they are given to.
#include <string>

namespace ad {

class AdAdapter;

class AdPreloadListener {
public:
    virtual ~AdPreloadListener() = default;
    virtual void onLoadSuccess(AdAdapter*) {}
    virtual void onLoadDelay(AdAdapter*) {}
    virtual void onLoadTimeout(AdAdapter*) {}
    virtual void onLoadFail(AdAdapter*) {}
};

class AdIntersitialShowListener {
public:
    virtual ~AdIntersitialShowListener() = default;
    virtual void onIntersitialAdShown(AdAdapter*) {}
    virtual void onIntersitialAdShowFailed(std::string) {}
    virtual void onIntersitialAdClosed(AdAdapter*) {}
    virtual void onIntersitialAdClicked(AdAdapter*) {}
};

class AdVideoShowListener {
public:
    virtual ~AdVideoShowListener() = default;
    virtual void onVideoAdShown(AdAdapter*) {}
    virtual void onVideoAdRewardGot(AdAdapter*) {}
    virtual void onVideoAdRewardCanceled(AdAdapter*) {}
    virtual void onVideoAdClosed(AdAdapter*) {}
    virtual void onVideoAdClicked(AdAdapter*) {}
};

class AdBannerShowListener {
public:
    virtual ~AdBannerShowListener() = default;
    virtual void onBannerAdShown(AdAdapter*) {}
    virtual void onBannerAdShowFailed(std::string) {}
    virtual void onBannerAdClicked(AdAdapter*) {}
};

}  // namespace ad
