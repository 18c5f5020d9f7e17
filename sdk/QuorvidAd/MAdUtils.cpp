#include "QuorvidAd/MAdUtils.h"

#include <map>

#include "SingletonRegistry.h"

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
}

int MAdUtils::getVideoPreloadCount(const AdVideo& placement) {
    const auto it = videoPreloads().find(placement);
    return it == videoPreloads().end() ? 0 : it->second;
}

bool MAdUtils::hasVideo(const AdVideo&) {
    // No rewarded video is loaded until the ad layer is built.
    return false;
}

void MAdUtils::showVideo(const AdVideo&, const std::function<void()>&, const std::function<void()>& onClose) {
    // Nothing can be shown: the video closes without a reward.
    if (onClose) onClose();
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
