#pragma once
// The level flow's difficulty numbers: global, per-level and colour lucky
// values, the run of wins, the count of level entries and the history of won
// and failed attempts. Raised after failures and lowered after easy wins;
// recorded and shown, read by no play rule. The global and colour values live
// in stored settings; the rest lasts as long as the process.
// Owned by GameCenterController.
#include <map>
#include <vector>

class DynamicDifficulty {
public:
    static constexpr const char* kGlobalLuckyKey = "global_lucky_v2";
    static constexpr const char* kColorLuckyKey = "UserData_GameCenterController_LuckValue";

    // Read from stored settings on first use; 0 when never stored.
    float getGlobalLucky();
    // Held to 0..6 (anything not above 0, a NaN too, is 0); stored only when it
    // changed; always shown by the console.
    void setGlobalLucky(float value);
    // 0 for a level without a value (which is then recorded).
    float getLevelLucky(int level);
    void setLevelLucky(int level, float value);
    // The colour value belongs to the player's last level: for any other level
    // reading answers 20 and setting does nothing. 20 when never stored.
    float getColorLuckyValue();
    // Held to 10..20; stored and shown by the console.
    void setColorLuckyValue(float value);
    int getContinuousSuccessCnt() const { return _continuousSuccess; }
    // Also shown by the console.
    void setContinuousSuccessCnt(int count);
    int getEnterLevelTimes() const { return _enterLevelTimes; }

    void pushLevelStatus(int level, bool won);
    // Failures at the end of the level's history since its last win.
    int getContinuousFailedCnt(int level) const;
    int getAllPlayedFailedTimes() const;
    int getAllPlayedTimes() const;
    int getLevelPlayedTimes(int level) const;

    // A level entry: counts it; the first entry of the process seeds the values.
    void onLevelEntered(int level);
    // The updates of a win: stars of the attempt, steps left, extra steps given.
    void onLevelWon(int level, int stars, int remainingSteps, int extraSteps);
    // The updates of a failure.
    void onLevelFailed(int level);

private:
    bool isCurrentLevelLast() const;
    void recordLuck(float levelLucky, float globalLucky, int userGroup, int successCount, int extraSteps) const;

    float _globalLucky = -1.f;
    float _colorLucky = -1.f;
    std::map<int, float> _levelLucky;
    int _continuousSuccess = 0;
    int _enterLevelTimes = 0;
    std::map<int, std::vector<bool>> _history;
};
