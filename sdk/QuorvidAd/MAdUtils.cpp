#include "QuorvidAd/MAdUtils.h"

#include <map>

#include "GameBridge.h"
#include "QuorvidAd/AdUtils.h"
#include "SingletonRegistry.h"
#include "Tool/QuorvidTool.h"
#include "engine/base/Log.h"

bool MAdUtils::showRemoveAds = false;
int MAdUtils::s_showRequests = 0;
int MAdUtils::s_interstitialPreloads[2] = {0, 0};
REGISTER_STATIC_STATE_RESET(MAdUtils);

namespace {
std::map<int, int>& videoPreloads() {
    static std::map<int, int> counts;
    return counts;
}
}  // namespace

void MAdUtils::preloadVideo(const AdVideo& placement) {
    ++videoPreloads()[placement];
    if (ad::AdUtilsVideo* videos = ad::AdUtils::shared()->getVideo())
        videos->preload(getAdVideoName(placement), nullptr);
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
    ad::AdUtilsVideo* videos = ad::AdUtils::shared()->getVideo();
    return videos && videos->hasVideo(getAdVideoName(placement));
}

void MAdUtils::showVideo(const AdVideo& placement, const std::function<void()>& onReward,
                         const std::function<void()>& onClose) {
    const std::string page = getAdVideoName(placement);
    QuorvidTool::AdLog("showVideo :%s", page.c_str());
    ad::AdUtilsVideo* videos = ad::AdUtils::shared()->getVideo();
    if (!videos) return;
    // The reward reaches the caller only through the manager's reward callback, once a show.
    videos->showVideo(page, onReward, onClose);
    buglyLog("showVideo:" + page);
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
}
