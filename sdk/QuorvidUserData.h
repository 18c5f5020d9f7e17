#pragma once
// The SDK's read facade for facts about the user and the device, each answered
// from where it is kept, plus two values of the current run: its start second
// (-1 until the SDK start sets it) and the play seconds added during it.
// Created on first use. Engine thread.
#include <string>

class QuorvidUserData {
public:
    static QuorvidUserData* getInstance();
    static void resetForTest();

    int getCurLoginGameTimeSec() const { return _curLoginGameTimeSec; }
    void setCurLoginGameTimeSec(int second) { _curLoginGameTimeSec = second; }
    int getCurPlayGameTimeSec() const { return _curPlayGameTimeSec; }
    void addCurPlayGameTimeSec(int seconds) { _curPlayGameTimeSec += seconds; }

    int getPlayNumForLevel(int level) const;
    // The level being played, as the SDK last stored it ("QuorvidCurrentLevel").
    int getCurLevel() const;
    void setCurLevel(int level);
    void setCurLevelLeave() {}
    int getLoginGameNum() const;
    int getFirstLaunchSec() const;
    int getGameTotalTimeSec() const;
    int getLevelTotalTimeSec() const;
    int getMaxLevel() const;
    int getFirstAppVersion() const;
    std::string getRandomUUID() const;
    int getAdShowForDay(int day) const;
    int getAppVersion() const;
    std::string getDeviceName() const;
    std::string getDeviceResolution() const;
    std::string getAndroidVersion() const;
    int getAndroidAPIVersion() const;
    std::string getCountryCode() const;
    std::string getCurrentLanguageCode() const;
    // The device-clock second the current level was entered at; -1 when none runs.
    int getCurEnterLevelTimeSec() const;

private:
    int _curLoginGameTimeSec = -1;
    int _curPlayGameTimeSec = 0;
};
