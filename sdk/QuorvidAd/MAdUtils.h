#pragma once
// The game-side ad placements.
#include <functional>
#include <string>

enum AdInterstitial {
    AdInterstitial_LevelFinish = 0,
    AdInterstitial_OnResume = 1,
};

class MAdUtils {
public:
    // "I-LevelFinish", "I-OnResume", or empty for another placement.
    static std::string getAdInterstitialName(const AdInterstitial& placement);
    // Shows the placement's interstitial when the gap checker allows it and one is ready.
    static void showInterstitial(const AdInterstitial& placement, const std::function<void()>& done);
    // Interstitials asked for since the last reset (tests and the developer console).
    static int getShowRequestCount() { return s_showRequests; }

    // Stored-settings count of interstitials shown, reset once a day.
    static constexpr const char* kInterstitialTimesKey = "UK_AdInterstitial_Times";

    // When set, the foreground hook offers the remove-ads tip.
    static bool showRemoveAds;

    static void resetForTest();

private:
    static int s_showRequests;
};
