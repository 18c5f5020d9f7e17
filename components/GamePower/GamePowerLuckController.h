#pragma once
// The player's luck counters between levels, kept in stored settings: the gift
// videos watched in a row before a level (0 to 3, "OPEN_NORMAL_BOX"), the late
// levels failed, and the flags of the special box. Created on first use, never
// destroyed; engine thread only.
class GamePowerLuckController {
public:
    static constexpr const char* kOpenBoxTimeKey = "OPEN_NORMAL_BOX";
    static constexpr const char* kFailedTimesKey = "GAME_LEVEL_FAILED_TIMES";
    static constexpr const char* kOpenBoxKey = "ISOPENBOX";
    static constexpr const char* kNotKeepClickKey = "NOT_KEEP_CLICK";
    static constexpr const char* kSpecialBoxKey = "ISSPECIALBOX";
    // The failed-level count and the box flags move only from this level index on.
    static constexpr int kLateLevel = 39;
    static constexpr int kMaxOpenBoxTime = 3;

    static GamePowerLuckController* getInstance();
    static void resetForTest();

    // A negative count reads as 0 (and is kept as 0).
    int getOpenBoxTime();
    // At most 3; the key is written only when the count changed.
    void addOpenBoxTime();
    // At least 0, always written.
    void subOpenBoxTime();
    // At least 0, written.
    void setOpenBoxTime(int count);

    // Below the late level index (of the level model's current level): nothing.
    void addGameLevelFailedTimes(int n);
    int getGameLevelFailedTimes() const;
    bool getIsPlayerOpenBox() const;
    void setIsPlayerOpenBox(bool opened);
    int getNotKeepClick() const;
    void setNotKeepClick(int count);
    bool getIsSpeicalBox() const;
    void setIsSpeicalBox(bool special);

    void setIsClickGift(bool clicked) { _clickGift = clicked; }
    bool getIsClickGift() const { return _clickGift; }
    // Each level reset: the luck-box step count starts again.
    void reset() { _luckBoxStep = 0; }

private:
    GamePowerLuckController();
    static bool atLateLevel();

    bool _clickGift = false;
    int _luckBoxStep = 0;
    int _openBoxTime = 0;
};
