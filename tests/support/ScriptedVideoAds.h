#pragma once
// The Java ad layer as the game's video offers meet it in tests: every unit
// of every rewarded-video page of the sample ad configuration has a video
// loaded or none, and a video shown plays to its reward (or not) and closes.
// The events reach the units through the ad helper's natives, as from Java.
// A fixture that starts no SDK gets the ad layer read as the SDK's start reads it.
#include <string>
#include <vector>

#include "QuorvidAd/AdUtils.h"
#include "QuorvidAd/layer/AdAdapterFactory.h"
#include "QuorvidAd/layer/AdNativeCallbacks.h"
#include "QuorvidAd/layer/AdPlatformUtils.h"
#include "QuorvidSdk.h"
#include "QuorvidServerConfig.h"
#include "platform/HostJavaSide.h"
#include "platform/NativeCallbacks.h"

namespace scripted_video_ads {

constexpr const char* kNativePrefix = "Java_com_facebook_appevents_a_AdJniHelper_";

// The ad layer read from the packaged configuration as the SDK's start does,
// for fixtures that start no SDK.
inline void ensureConfigured() {
    // The SDK's first use registers the ad natives; a fixture may have dropped them since.
    QuorvidSdk::getInstance();
    if (!platform::NativeCallbacks::hasHandler(std::string(kNativePrefix) + "nativeOnAdClosed"))
        ad::AdNativeCallbacks::registerNatives();
    const ad::AdUtilsVideo* videos = ad::AdUtils::shared()->getVideo();
    if (videos && !videos->getPages().empty()) return;
    QuorvidServerConfig::getInstance()->init();
    ad::AdUtils::shared()->init();
}

inline std::vector<std::string> videoUnits() {
    ensureConfigured();
    std::vector<std::string> keys;
    if (const ad::AdUtilsVideo* videos = ad::AdUtils::shared()->getVideo())
        for (const ad::AdPage* page : videos->getPages())
            for (const std::string& key : page->getPoolItemKeys()) keys.push_back(key);
    return keys;
}

inline void javaSays(const std::string& native, const std::string& key) {
    platform::NativeCallbacks::dispatch((kNativePrefix + native).c_str(), {platform::JavaValue(key)});
}

// Whether the Java side keeps a video at hand: set by setReady, for the ad layer it was set with.
struct KeptVideos {
    const void* root = nullptr;
    bool keeps = false;
};
inline KeptVideos& keptVideos() {
    static KeptVideos kept;
    return kept;
}
inline bool keepsVideos() {
    return keptVideos().keeps && keptVideos().root == ad::AdUtils::shared();
}

// Every video unit loaded (or not) now; a later load asked for answers the
// same, on the next frame, and while ready each video shown is followed by the next.
inline void setReady(bool ready) {
    keptVideos() = {ad::AdUtils::shared(), ready};
    for (const std::string& key : videoUnits()) {
        ad::AdAdapter* adapter = ad::AdAdapterFactory::getInstance()->getAdapter(key);
        if (!adapter) continue;
        if (ready)
            adapter->sdkCallbackOnAdLoaded();
        else
            adapter->sdkCallbackChangeLoadedState2Failed();
    }
    platform::HostJavaSide::getInstance().setHandler(
        ad::AdPlatformUtils::kClassPath, "preload", [ready](const platform::JavaCall& call) {
            if (ready && !call.args.empty()) javaSays("nativeOnAdLoaded", call.args[0].asString());
            return platform::JavaValue();
        });
}

// The Java side loads the next video of a unit it has shown, while it keeps videos.
inline void refill(const std::string& key) {
    if (keepsVideos()) javaSays("nativeOnAdLoaded", key);
}

// A video shown opens, earns its reward when granted (rewardReports times), then closes.
inline void scriptShow(bool granted, int rewardReports = 1) {
    platform::HostJavaSide::getInstance().setHandler(
        ad::AdPlatformUtils::kClassPath, "show", [granted, rewardReports](const platform::JavaCall& call) {
            const std::string key = call.args.at(0).asString();
            javaSays("nativeOnAdShow", key);
            for (int i = 0; granted && i < rewardReports; ++i) javaSays("nativeOnVideoAdRewardGot", key);
            javaSays("nativeOnAdClosed", key);
            refill(key);
            return platform::JavaValue();
        });
}

}  // namespace scripted_video_ads
