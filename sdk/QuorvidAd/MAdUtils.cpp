#include "QuorvidAd/MAdUtils.h"

#include "SingletonRegistry.h"

bool MAdUtils::showRemoveAds = false;
int MAdUtils::s_showRequests = 0;
REGISTER_STATIC_STATE_RESET(MAdUtils);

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
}
