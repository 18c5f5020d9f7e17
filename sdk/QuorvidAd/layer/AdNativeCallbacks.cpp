#include "QuorvidAd/layer/AdNativeCallbacks.h"

#include <functional>
#include <string>

#include "QuorvidAd/layer/AdAdapterFactory.h"
#include "QuorvidAd/layer/AdBidderFactory.h"
#include "QuorvidAd/layer/AdConditionGameResume.h"
#include "engine/base/Log.h"
#include "platform/NativeCallbacks.h"

namespace ad {

namespace {
constexpr const char* kPrefix = "Java_com_facebook_appevents_a_AdJniHelper_";

std::string nativeName(const char* callback) {
    return std::string(kPrefix) + callback;
}

void onAdapter(const char* callback,
               const std::function<void(AdAdapter&, const platform::NativeArgs&)>& call) {
    platform::NativeCallbacks::setHandler(nativeName(callback), [callback,
                                                                 call](const platform::NativeArgs& args) {
        AdAdapter* adapter = AdAdapterFactory::getInstance()->getAdapter(args.text(0));
        if (!adapter) {
            engine::log("ad callback %s for unknown unit \"%s\", ignored", callback, args.text(0).c_str());
            return;
        }
        // Held for the call: a listener may reset the factory under it.
        adapter->retain();
        call(*adapter, args);
        adapter->release();
    });
}

void onBidder(const char* callback, const std::function<void(AdBidder&, const platform::NativeArgs&)>& call) {
    platform::NativeCallbacks::setHandler(nativeName(callback), [callback,
                                                                 call](const platform::NativeArgs& args) {
        AdBidder* bidder = AdBidderFactory::getInstance()->getBidder(args.text(0));
        if (!bidder) {
            engine::log("ad callback %s for unknown bidder \"%s\", ignored", callback, args.text(0).c_str());
            return;
        }
        bidder->retain();
        call(*bidder, args);
        bidder->release();
    });
}
}  // namespace

void AdNativeCallbacks::registerNatives() {
    onAdapter("nativeOnAdStartLoading",
              [](AdAdapter& a, const platform::NativeArgs&) { a.sdkCallbackOnAdStartLoading(); });
    onAdapter("nativeOnAdLoaded",
              [](AdAdapter& a, const platform::NativeArgs&) { a.sdkCallbackOnAdLoaded(); });
    onAdapter("nativeOnAdLoadError", [](AdAdapter& a, const platform::NativeArgs& args) {
        a.sdkCallbackOnAdLoadError(args.flag(1), args.text(2));
    });
    onAdapter("nativeOnChangeLoadedState2Failed",
              [](AdAdapter& a, const platform::NativeArgs&) { a.sdkCallbackChangeLoadedState2Failed(); });
    onAdapter("onSdkAdContinue",
              [](AdAdapter& a, const platform::NativeArgs&) { a.sdkCallbackOnSdkAdContinue(); });
    onAdapter("nativeOnAdShow", [](AdAdapter& a, const platform::NativeArgs&) { a.sdkCallbackOnAdShow(); });
    onAdapter("nativeOnAdClicked",
              [](AdAdapter& a, const platform::NativeArgs&) { a.sdkCallbackOnAdClicked(); });
    onAdapter("nativeOnAdClosed",
              [](AdAdapter& a, const platform::NativeArgs&) { a.sdkCallbackOnAdClosed(); });
    onAdapter("nativeOnVideoAdRewardGot",
              [](AdAdapter& a, const platform::NativeArgs&) { a.sdkCallbackOnAdVideoAdRewardGot(); });
    onBidder("nativeCallbackOnPriceReady", [](AdBidder& b, const platform::NativeArgs& args) {
        b.nativeCallbackOnPriceReady(args.real(1));
    });
    onBidder("nativeCallbackOnFacebookGotEncryptCPM", [](AdBidder& b, const platform::NativeArgs& args) {
        b.nativeCallbackOnFacebookGotEncryptCPM(args.text(1));
    });
    platform::NativeCallbacks::setHandler(
        nativeName("nativeOnPauseGameByAd"),
        [](const platform::NativeArgs&) { AdConditionGameResume::shared()->resumeBySdk(); });
}

}  // namespace ad
