#pragma once
// The game-side ad placements: a screen names an interstitial or a
// rewarded-video placement and these functions turn it into the ad page of
// the server's configuration, pace the interstitials (MAdChecker) and ask
// the ad manager's interstitial or video manager. They also keep the
// counters other features read: the ready interstitials of the rolling
// 24-hour window (the remove-ads offer), the free-gold popup trigger, and
// the lifetime count and eCPM sum of interstitials shown. Engine thread only.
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
    // Stored settings written here.
    static constexpr const char* kInterstitialTimesKey = "UK_AdInterstitial_Times";
    static constexpr const char* kInterstitialWindowKey = "last_reset_time_rmads";
    static constexpr const char* kFreeGoldPopStatusKey = "UserData_FreeGoldPopStatus";
    static constexpr const char* kShownTimesKey = "ad.inter.shown.times";
    static constexpr const char* kShownEcpmSumKey = "ad.inter.shownecpm.sum";
    static constexpr int kWindowSec = 86399;
    // The lifetime show whose eCPM sum goes to the analytics counters.
    static constexpr int kEcpmSumShow = 5;

    // "I-LevelFinish", "I-OnResume", or empty for another placement.
    static std::string getAdInterstitialName(const AdInterstitial& placement);
    // "V-LevelStartReward", "AddLife", "Shop", "V-LevelInAddBalls",
    // "V-LevelFailRevival", "V-MapAddCoins"; empty for another placement.
    static std::string getAdVideoName(const AdVideo& placement);

    // False without an interstitial manager.
    static bool isHasInterstitial(const AdInterstitial& placement);
    static void preloadInterstitial(const AdInterstitial& placement);
    // Paced: while the placement's gap runs nothing happens and done never
    // runs. Otherwise the gap restarts and the manager is asked to show;
    // done runs when the ad closes or cannot show.
    static void showInterstitial(const AdInterstitial& placement, const std::function<void()>& done);

    // Whether the video manager's page of the placement has a video ready.
    static bool hasVideo(const AdVideo& placement);
    static void preloadVideo(const AdVideo& placement);
    // Shows the placement's page through the rewarded-video manager: onReward
    // once when the reward is earned, onClose when the video closes or its
    // reward is cancelled (both may run for one video, the reward first).
    // With nothing ready onClose runs before this returns; while another video
    // is on screen neither runs.
    static void showVideo(const AdVideo& placement, const std::function<void()>& onReward,
                          const std::function<void()>& onClose);

    // Observations for tests and the developer console: the interstitial
    // shows asked for and the preloads asked for since the last reset.
    static int getShowRequestCount() { return s_showRequests; }
    static int getInterstitialPreloadCount(const AdInterstitial& placement);
    static int getVideoPreloadCount(const AdVideo& placement);

    // When set, the foreground hook and the home screen offer the remove-ads tip.
    static bool showRemoveAds;

    // Told the first five interstitials' eCPM sum x1000 once the fifth has
    // shown; the game's statistics set it from their own file (none: nobody).
    using EcpmSumReceiver = void (*)(int sumTimes1000);
    static bool setFirstEcpmSumReceiver(EcpmSumReceiver receiver);

    static void resetForTest();

private:
    // The interstitial manager opened an ad of adKey.
    static void onInterstitialShown(const std::string& adKey);
    // A ready interstitial: the free-gold trigger and the 24-hour window's count.
    static void countReadyInterstitial();

    static int s_showRequests;
    static EcpmSumReceiver s_ecpmSumReceiver;
};
