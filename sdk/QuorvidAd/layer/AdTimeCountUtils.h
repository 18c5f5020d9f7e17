#pragma once
// Foreground seconds over the app's whole life (the in-game time), the
// length of the last level in those seconds, and how long the Facebook
// bidding banner has been up. The total survives restarts in the engine's
// stored settings. Created on first use; engine thread only.
#include <cstdint>

namespace ad {

class AdTimeCountUtils {
public:
    static constexpr const char* kInGameTotalKey = "AdTimeCountUtils_InGameTimeTotal_savekey";
    static constexpr int32_t kNoFacebookBanner = 9999999;
    static constexpr int32_t kDefaultLevelTime = 30;

    static AdTimeCountUtils* getInstance();
    static void destroyInstance();
    static void resetForTest() { destroyInstance(); }

    // A foreground session starts now (device clock).
    void setInGameTimeStart();
    // Banks the session's seconds; the background that follows is never counted.
    void onAppPause();
    // Only after a pause: a new session starts.
    void onAppResume();
    // The seconds banked before this session; 0 until the first pause stored a total.
    int64_t getInGameTimeTotal();
    void addInGameTimeTotal(int64_t seconds);
    int64_t getInGameTimeTotalNow();

    void setLevelStartTime();
    // At a level's end: a level longer than 5 in-game seconds becomes the last level time.
    void countLevelStartTime();
    // The last level time, 30 until a level longer than 5 seconds has ended.
    int32_t getLastLevelTime() const { return _lastLevelTime > 0 ? _lastLevelTime : kDefaultLevelTime; }
    void setFacebookShowTime(bool shown);
    // Seconds the bidding banner has been up; 9999999 while none is.
    int32_t getFacebookShowTime();

private:
    // Seconds of the session so far; a clock set back reads as none.
    int64_t sessionSeconds(int64_t now) const;

    int32_t _levelStartInGame = 0;
    int32_t _lastLevelTime = 0;
    int64_t _facebookShowInGame = 0;
    int64_t _inGameTotal = -1;
    int64_t _sessionStart = -1;
    bool _paused = false;
    bool _facebookShown = false;
};

}  // namespace ad
