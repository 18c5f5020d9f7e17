#pragma once
// The game-side ad placements.
#include <functional>
#include <string>

enum AdInterstitial {
    AdInterstitial_LevelFinish = 0,
    AdInterstitial_OnResume = 1,
};

enum AdVideo {
    AdVideo_LevelStartReward = 0,
    AdVideo_AddLife = 1,
    AdVideo_Shop = 2,
    AdVideo_LevelInAddBalls = 3,
    AdVideo_LevelFailRevival = 4,
    AdVideo_MapAddCoins = 5,
};

class MAdUtils {
public:
    // "I-LevelFinish", "I-OnResume", or empty for another placement.
    static std::string getAdInterstitialName(const AdInterstitial& placement);
    // Shows the placement's interstitial when the gap checker allows it and one is ready.
    static void showInterstitial(const AdInterstitial& placement, const std::function<void()>& done);
    // Interstitials asked for since the last reset (tests and the developer console).
    static int getShowRequestCount() { return s_showRequests; }

    static void preloadInterstitial(const AdInterstitial& placement) {
        ++s_interstitialPreloads[placement & 1];
    }
    static void preloadVideo(const AdVideo& placement);
    // "V-LevelStartReward", "AddLife", "Shop", "V-LevelInAddBalls",
    // "V-LevelFailRevival", "V-MapAddCoins"; empty for another placement.
    static std::string getAdVideoName(const AdVideo& placement);
    // Whether a rewarded video of the placement is loaded and may be shown now.
    // Until the mediation is built the Java ad layer answers for the page
    // ("isReady" of the page name); false when it cannot be asked.
    static bool hasVideo(const AdVideo& placement);
    // Shows a rewarded video: onReward when it is granted, onClose when it closes
    // or its reward is cancelled (both may run for one video, the reward first).
    // With nothing ready onClose runs before this returns. The Java side's
    // reward and close events (kRewardNative, kClosedNative, with the page
    // name) answer the video being shown.
    static void showVideo(const AdVideo& placement, const std::function<void()>& onReward,
                          const std::function<void()>& onClose);
    static constexpr const char* kAdClass = "com/facebook/appevents/a/AdUtils";
    static constexpr const char* kRewardNative =
        "Java_com_facebook_appevents_a_AdJniHelper_nativeOnVideoAdRewardGot";
    static constexpr const char* kClosedNative = "Java_com_facebook_appevents_a_AdJniHelper_nativeOnAdClosed";
    static int getInterstitialPreloadCount(const AdInterstitial& placement) {
        return s_interstitialPreloads[placement & 1];
    }
    static int getVideoPreloadCount(const AdVideo& placement);

    // Stored-settings count of interstitials shown, reset once a day.
    static constexpr const char* kInterstitialTimesKey = "UK_AdInterstitial_Times";

    // When set, the foreground hook offers the remove-ads tip.
    static bool showRemoveAds;

    static void resetForTest();

private:
    static int s_showRequests;
    static int s_interstitialPreloads[2];
};
