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

    AdUtilsBanner* getBanner() { return &_banner; }

    void setOnResumePage(std::string page) { _onResumePage = std::move(page); }
    const std::string& getOnResumePage() const { return _onResumePage; }
    // Called by the ad layer when the app resumes, with the resume page's name.
    void setCustomOnResume(const std::function<void(std::string&)>& fn) { _customOnResume = fn; }
    // Runs the custom resume action, if one is set.
    void onResume();

    // Whether an interstitial of the ad layer is on screen.
    static bool getAdShowing() { return s_adShowing; }
    static void setAdShowing(bool showing) { s_adShowing = showing; }

private:
    AdUtilsBanner _banner;
    std::string _onResumePage;
    std::function<void(std::string&)> _customOnResume;
    static inline bool s_adShowing = false;
};

}  // namespace ad
