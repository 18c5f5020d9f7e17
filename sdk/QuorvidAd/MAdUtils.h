#pragma once
// The game-side ad placements.
#include <cstdint>
#include <functional>
#include <string>

enum AdInterstitial : int32_t {
    AdInterstitial_LevelFinish = 0,
    AdInterstitial_OnResume = 1,
};

enum AdVideo : int32_t {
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
    // Whether the rewarded-video manager's page of the placement has a video ready.
    static bool hasVideo(const AdVideo& placement);
    // Shows the placement's page through the rewarded-video manager: onReward
    // once when the reward is earned, onClose when the video closes or its
    // reward is cancelled (both may run for one video, the reward first).
    // With nothing ready onClose runs before this returns; while another video
    // is on screen neither runs.
    static void showVideo(const AdVideo& placement, const std::function<void()>& onReward,
                          const std::function<void()>& onClose);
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
