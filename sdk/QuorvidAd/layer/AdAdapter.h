#pragma once
// The native side of one ad unit of one network: its load state, the Java
// calls that load and show it, the 10-second delay warning and 45-second
// time-out of a pending load, the Facebook failure cool-down and the
// 60-minute expiry of a loaded ad. Made only by the adapter factory, which
// keeps one per adapter key; the Java side's callbacks reach it by that key.
// Engine thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "QuorvidAd/layer/AdListeners.h"
#include "QuorvidAd/layer/AdTypes.h"
#include "engine/base/Ref.h"

namespace ad {

enum AdLoadState : int32_t {
    AdLoadState_Idle = 1,
    AdLoadState_Loading = 2,
    AdLoadState_Delayed = 3,
    AdLoadState_Loaded = 4,
    AdLoadState_Failed = 5,
    AdLoadState_Shown = 6,
    AdLoadState_Expired = 7,
    AdLoadState_Closed = 8,
};

class AdAdapter : public engine::Ref {
public:
    using Callback = std::function<void()>;
    static constexpr float kRequestDelaySec = 10.f;
    static constexpr float kRequestTimeoutSec = 45.f;
    static constexpr int kFacebookCoolDownSec = 60;
    static constexpr int kExpiryMinutes = 60;

    // A banner adapter for 400, 401, 403, 405 and 406, a plain one otherwise; autoreleased.
    static AdAdapter* create(AdType type, std::string adapterKey, std::string adKey);
    ~AdAdapter() override;

    // Stores the three, goes Idle and registers the unit with the Java ad layer.
    virtual bool init(AdType type, std::string adapterKey, std::string adKey);

    // False for a Smaato banner without a country or a positive eCPM, and for
    // a Facebook unit within 60 seconds of its last failure (a clock set back behind it ends the rest).
    virtual bool isCanLoad();
    virtual bool isCanShow() { return true; }
    // Loaded and not yet 60 minutes old; finding it older makes it Expired.
    virtual bool isReady();
    virtual void preload() { preload(nullptr); }
    // A non-null listener replaces the stored one; starts both checkers. The state is left to the callbacks.
    virtual void preload(AdPreloadListener* listener);
    virtual void show() { show(nullptr); }
    virtual void show(AdIntersitialShowListener* listener);
    virtual void showVideo(const Callback& onReward, const Callback& onClose);
    virtual void showVideo(AdVideoShowListener* listener);
    virtual void nativeAdShow();
    virtual void nativeAdClicked();
    virtual void nativeAdClosed();
    virtual void nativeAdChoiceClicked();
    virtual void nativeAdRequestTimeout() { _loadState = AdLoadState_Failed; }

    // The Java side's callbacks, by the unit's key.
    virtual void sdkCallbackOnAdStartLoading();
    virtual void sdkCallbackOnAdLoaded();
    virtual void sdkCallbackOnAdLoadError(bool flag, std::string error);
    // The Java side goes on loading by other means: the checkers stop, the state stays.
    virtual void sdkCallbackOnSdkAdContinue();
    virtual void sdkCallbackOnAdShow();
    virtual void sdkCallbackOnAdClicked();
    virtual void sdkCallbackOnAdClosed();
    virtual void sdkCallbackOnAdVideoAdRewardGot();
    virtual void sdkCallbackChangeLoadedState2Failed() { _loadState = AdLoadState_Failed; }

    // Named callbacks: a name already registered keeps its first callback.
    void registOnAdStartLoad(const std::string& name, const Callback& callback);
    void registOnAdLoaded(const std::string& name, const Callback& callback);
    void registOnAdLoadFailed(const std::string& name, const Callback& callback);
    void registOnRequestTimeout(const std::string& name, const Callback& callback);
    void registOnRequestDelayed(const std::string& name, const Callback& callback);
    void unregistOnAdStartLoad(const std::string& name) { _startLoadCallbacks.erase(name); }
    void unregistOnAdLoaded(const std::string& name) { _loadedCallbacks.erase(name); }
    void unregistOnAdLoadFailed(const std::string& name) { _loadFailedCallbacks.erase(name); }
    void unregistOnRequestTimeout(const std::string& name) { _requestTimeoutCallbacks.erase(name); }
    void unregistOnRequestDelayed(const std::string& name) { _requestDelayedCallbacks.erase(name); }
    void registOnAdShow(const Callback& hook) { _onShowHook = hook; }
    void registOnAdClicked(const Callback& hook) { _onClickedHook = hook; }
    void registOnAdClosed(const Callback& hook) { _onClosedHook = hook; }

    // The two one-shot checkers on the engine's scheduler, with this adapter as target.
    void scheduleRequestDelayChecker();
    void unscheduleRequestDelayChecker();
    void scheduleRequestTimeoutChecker();
    void unscheduleRequestTimeoutChecker();
    void requestDelayCheckCallback(float);
    void requestTimeOutCheckCallback(float);

    const std::string& getAdapterKey() const { return _adapterKey; }
    const std::string& getAdKey() const { return _adKey; }
    AdType getAdType() const { return _adType; }
    AdLoadState getLoadState() const { return _loadState; }
    int32_t getLoadedMinute() const { return _loadedMinute; }
    int32_t getLastFailSec() const { return _lastFailSec; }
    virtual bool isBannerAdapter() const { return false; }
    // Drops every listener pointer equal to listener (one that is going away).
    virtual void forgetListener(const void* listener);

protected:
    AdAdapter() = default;
    using Registry = std::map<std::string, Callback>;
    // Runs a snapshot: callbacks may register or unregister during the run.
    static void runRegistry(const Registry& registry);
    void setLoadState(AdLoadState state) { _loadState = state; }

    std::string _adapterKey;
    AdType _adType = AdType_Unknown;
    std::string _adKey;
    AdLoadState _loadState = AdLoadState_Idle;
    AdPreloadListener* _preloadListener = nullptr;
    AdIntersitialShowListener* _interstitialListener = nullptr;
    AdVideoShowListener* _videoListener = nullptr;
    Callback _onVideoClose;
    Callback _onVideoReward;
    int32_t _loadedMinute = 0;
    int32_t _lastFailSec = 0;
    Callback _onShowHook;
    Callback _onClosedHook;
    Callback _onClickedHook;
    Registry _startLoadCallbacks;
    Registry _loadedCallbacks;
    Registry _loadFailedCallbacks;
    Registry _requestTimeoutCallbacks;
    Registry _requestDelayedCallbacks;
};

// The clock's whole minute and second, in 32 bits.
int32_t adClockMinute();
int32_t adClockSecond();
// A Smaato banner may load and show only with a country and a positive eCPM of its key.
bool isSmaatoBannerPriced(const std::string& adKey);

}  // namespace ad
