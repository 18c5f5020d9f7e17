#pragma once
// The pre-level luck box's bookkeeping between levels.
class GamePowerLuckController {
public:
    static constexpr const char* kOpenBoxKey = "ISOPENBOX";
    static GamePowerLuckController* getInstance();
    static void resetForTest();

    // Stored under "ISOPENBOX".
    bool getIsPlayerOpenBox() const;
    void setIsPlayerOpenBox(bool opened);
    int getNotKeepClick() const { return _notKeepClick; }
    void setNotKeepClick(int count) { _notKeepClick = count; }
    int getOpenBoxTime() const { return _openBoxTime; }
    bool getIsSpeicalBox() const { return _specialBox; }
    void setIsSpeicalBox(bool special) { _specialBox = special; }

    // Per level entry.
    void reset() { _clickGift = false; }
    void addGameLevelFailedTimes(int n) { _levelFailedTimes += n; }
    int getGameLevelFailedTimes() const { return _levelFailedTimes; }
    void setIsClickGift(bool clicked) { _clickGift = clicked; }
    bool getIsClickGift() const { return _clickGift; }

private:
    int _levelFailedTimes = 0;
    bool _clickGift = false;
    int _notKeepClick = 0;
    int _openBoxTime = 0;
    bool _specialBox = false;
};
