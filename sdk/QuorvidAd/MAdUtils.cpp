#include "QuorvidAd/MAdUtils.h"

#include <map>

#include "GameBridge.h"
#include "SingletonRegistry.h"
#include "engine/base/Log.h"
#include "platform/JavaBridge.h"
#include "platform/NativeCallbacks.h"

bool MAdUtils::showRemoveAds = false;
int MAdUtils::s_showRequests = 0;
int MAdUtils::s_interstitialPreloads[2] = {0, 0};
REGISTER_STATIC_STATE_RESET(MAdUtils);

namespace {
struct ShownVideo {
    std::string page;
    std::function<void()> onReward;
    std::function<void()> onClose;
};
ShownVideo& shownVideo() {
    static ShownVideo video;
    return video;
}

std::map<int, int>& videoPreloads() {
    static std::map<int, int> counts;
    return counts;
}
}  // namespace

void MAdUtils::preloadVideo(const AdVideo& placement) {
    ++videoPreloads()[placement];
    const std::string page = getAdVideoName(placement);
    if (!page.empty())
        platform::JavaBridge::callStaticVoid(kAdClass, "preload", "(Ljava/lang/String;)V", page);
}

int MAdUtils::getVideoPreloadCount(const AdVideo& placement) {
    const auto it = videoPreloads().find(placement);
    return it == videoPreloads().end() ? 0 : it->second;
}

std::string MAdUtils::getAdVideoName(const AdVideo& placement) {
    static const char* const kNames[] = {"V-LevelStartReward", "AddLife",      "Shop", "V-LevelInAddBalls",
                                         "V-LevelFailRevival", "V-MapAddCoins"};
    if (placement < 0 || placement >= static_cast<int>(sizeof(kNames) / sizeof(kNames[0])))
        return std::string();
    return kNames[placement];
}

bool MAdUtils::hasVideo(const AdVideo& placement) {
    const std::string page = getAdVideoName(placement);
    if (page.empty()) return false;
    return platform::JavaBridge::callStatic<bool>(kAdClass, "isReady", "(Ljava/lang/String;)Z", false, page);
}

void MAdUtils::showVideo(const AdVideo& placement, const std::function<void()>& onReward,
                         const std::function<void()>& onClose) {
    const std::string page = getAdVideoName(placement);
    if (page.empty() || !hasVideo(placement)) {
        engine::log("adpage:%s: no video to show", page.c_str());
        if (onClose) onClose();
        return;
    }
    // The video on screen owns the callbacks until it closes; a reward or close
    // for another page is not ours.
    shownVideo() = {page, onReward, onClose};
    platform::NativeCallbacks::setHandler(kRewardNative, [](const platform::NativeArgs& args) {
        ShownVideo& video = shownVideo();
        if (video.page.empty() || args.text(0) != video.page) return;
        std::function<void()> reward = video.onReward;
        if (reward) reward();
    });
    platform::NativeCallbacks::setHandler(kClosedNative, [](const platform::NativeArgs& args) {
        ShownVideo& video = shownVideo();
        if (video.page.empty() || args.text(0) != video.page) return;
        std::function<void()> close = std::move(video.onClose);
        video = ShownVideo();
        if (close) close();
    });
    buglyLog("showVideo:" + page);
    platform::JavaBridge::callStaticVoid(kAdClass, "show", "(Ljava/lang/String;)V", page);
}

std::string MAdUtils::getAdInterstitialName(const AdInterstitial& placement) {
    switch (placement) {
        case AdInterstitial_LevelFinish:
            return "I-LevelFinish";
        case AdInterstitial_OnResume:
            return "I-OnResume";
        default:
            return std::string();
    }
}

void MAdUtils::showInterstitial(const AdInterstitial& placement, const std::function<void()>& done) {
    // No interstitial is ever ready until the ad layer is built.
    ++s_showRequests;
}

void MAdUtils::resetForTest() {
    showRemoveAds = false;
    s_showRequests = 0;
    s_interstitialPreloads[0] = s_interstitialPreloads[1] = 0;
    videoPreloads().clear();
    shownVideo() = ShownVideo();
}
