#pragma once
// The ad layer's root: the banner manager and the app-resume hook. Created on first use.
#include <functional>
#include <memory>
#include <string>

#include "QuorvidAd/AdUtilsBanner.h"

namespace ad {

class AdUtils {
public:
    static AdUtils* shared();
    static void resetForTest();

    // The ad manager's start, run once by the SDK start: the launch is recorded.
    void init();

    AdUtilsBanner* getBanner() { return &_banner; }

    void setOnResumePage(std::string page) { _onResumePage = std::move(page); }
    const std::string& getOnResumePage() const { return _onResumePage; }
    // Called by the ad layer when the app resumes, with the resume page's name.
    void setCustomOnResume(const std::function<void(std::string&)>& fn) { _customOnResume = fn; }
    // Runs the custom resume action, if one is set.
    void onResume();

    // The global interstitial gap in seconds: the configuration's "showGap", 5 until it is read.
    int getInterstitialGapSec() const { return _interstitialGapSec; }
    void setInterstitialGapSec(int seconds) { _interstitialGapSec = seconds; }

    // Whether an interstitial of the ad layer is on screen.
    static bool getAdShowing() { return s_adShowing; }
    static void setAdShowing(bool showing) { s_adShowing = showing; }
    // Whether an app-open ad is on screen.
    static bool getAppOpenAdsShowing() { return s_appOpenAdsShowing; }
    static void setAppOpenAdsShowing(bool showing) { s_appOpenAdsShowing = showing; }

private:
    AdUtilsBanner _banner;
    std::string _onResumePage;
    std::function<void(std::string&)> _customOnResume;
    int _interstitialGapSec = 5;
    static inline bool s_adShowing = false;
    static inline bool s_appOpenAdsShowing = false;
};

}  // namespace ad
