#pragma once
// Ad state shared by the pages: when the last interstitial closed and when
// the game launched. Created on first use.
#include <cstdint>

namespace ad {

class AdGlobalData {
public:
    static AdGlobalData* getInstance();
    static void resetForTest();

    // The engine's wall clock in milliseconds: the interstitial gap runs from now.
    void updateLastInstersitialAdShowTime();
    // 0 until the first interstitial closes, so the first gap check passes.
    int64_t getLastInterstitialShowMs() const { return _lastInterstitialShowMs; }
    // Records the launch second; run once by the ad manager's start.
    void onGameLaunch();
    int32_t getLaunchSec() const { return _launchSec; }

private:
    int64_t _lastInterstitialShowMs = 0;
    int32_t _launchSec = 0;
};

}  // namespace ad
