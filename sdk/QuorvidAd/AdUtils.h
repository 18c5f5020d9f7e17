#pragma once
// The ad layer's root: it holds the video, interstitial and banner managers,
// reads the ad configuration at the SDK's start (starting the networks on
// the Java side and handing each section to its manager), keeps the
// layer-wide settings and the flags that say a full-screen ad is on screen,
// and turns the app's trips away and back into a preload and a show of the
// resume page. Created on first use, never destroyed; engine thread only.
#include <functional>
#include <string>

#include "QuorvidAd/AdConfigDocument.h"
#include "QuorvidAd/AdUtilsBanner.h"
#include "QuorvidAd/AdUtilsInterstitial.h"
#include "QuorvidAd/AdUtilsVideo.h"
#include "engine/base/Ref.h"
#include "json11/json11.h"

namespace ad {

class AdUtils : public engine::Ref {
public:
    static constexpr const char* kResumeActionKey = "ad_game_onResume";
    static constexpr float kResumeDelaySec = 0.3f;

    static AdUtils* shared();
    static void resetForTest();
    ~AdUtils() override;

    // With the app file's ad switch on: the launch is recorded and the configuration read.
    void init();
    // Reads the "ad" object of the server configuration.
    void initAdUitls();
    // Reads an "ad" object. A document check() refuses is logged with its
    // reason and changes nothing: what an earlier reading set stays.
    bool applyAdConfig(const json11::Json& ad, std::string* reason = nullptr);

    AdUtilsVideo* getVideo() const { return _video; }
    AdUtilsInterstitial* getInterstitial() const { return _interstitial; }
    AdUtilsBanner* getBanner() { return &_banner; }

    void setOnResumePage(std::string page) { _onResumePage = std::move(page); }
    const std::string& getOnResumePage() const { return _onResumePage; }
    // Takes the place of the built-in resume show; called with the resume page's name.
    void setCustomOnResume(const std::function<void(std::string&)>& fn) { _customOnResume = fn; }
    // The app left the foreground: the resume page is preloaded unless an interstitial is on screen.
    void onPause();
    // The app came back: the showing flags clear and, after a pause that was
    // the player's own, the resume action runs 0.3 seconds later.
    void onResume();

    // "global" "showGap": the interstitial gap in seconds of pages without "msg".
    int getInterstitialGapSec() const { return _showGap; }
    int getBannerInterval() const { return _bannerInterval; }
    int getRequestTimeOut() const { return _requestTimeOut; }

    // An interstitial of the layer is on screen.
    static bool getAdShowing() { return shared()->_adShowing; }
    static void setAdShowing(bool showing) { shared()->_adShowing = showing; }
    // A rewarded video of the layer is on screen.
    static bool getAdShowingVideo() { return shared()->_adShowingVideo; }
    static void setAdShowingVideo(bool showing) { shared()->_adShowingVideo = showing; }
    static bool isAppOpenAdsShowed() { return shared()->_appOpenAdsShowed; }
    static void setAppOpenAdsShowed(bool showed) { shared()->_appOpenAdsShowed = showed; }
    // Cleared by the unit layer when an app-open ad closes.
    static bool isAppOpenAdsShowing() { return shared()->_appOpenAdsShowing; }
    static void setAppOpenAdsShowing(bool showing) { shared()->_appOpenAdsShowing = showing; }
    static bool getAppOpenAdsShowing() { return isAppOpenAdsShowing(); }
    static bool isQuorvidAdActivate() { return shared()->_quorvidAdActivate; }
    static void setQuorvidAdActivate(bool on) { shared()->_quorvidAdActivate = on; }
    // While off, the interstitial pages read leave out their "quorvid" entry.
    static bool isInterstitialAdActivate() { return shared()->_interstitialAdActivate; }
    static void setInterstitialAdActivate(bool on) { shared()->_interstitialAdActivate = on; }

private:
    AdUtils();
    void _initPlatformAppId(const json11::Json& ad);
    void _readGlobalConfig(const json11::Json& ad);
    void onEnterBackground();
    void onEnterForeground();
    void runResumeAction();

    AdUtilsVideo* _video = nullptr;
    AdUtilsInterstitial* _interstitial = nullptr;
    AdUtilsBanner _banner;
    std::function<void(std::string&)> _customOnResume;

    std::string _onResumePage = "Before";
    int _showGap = 5;
    int _bannerInterval = 50;
    int _requestTimeOut = 45;
    bool _adShowing = false;
    bool _adShowingVideo = false;
    bool _appOpenAdsShowed = false;
    bool _appOpenAdsShowing = false;
    bool _quorvidAdActivate = true;
    bool _interstitialAdActivate = true;
};

}  // namespace ad
