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

private:
    int _notKeepClick = 0;
    int _openBoxTime = 0;
    bool _specialBox = false;
};
