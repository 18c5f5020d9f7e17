#pragma once
// The SDK's persistent facts about this installation (first launch, launch
// count, play time, per-level and ad counters, sampling states, the stored
// server configuration, the device id and a random installation id), all kept
// in the Java side's key-value store. Cached ints hold -1 until read; a cached
// key whose absent value is itself -1 is read again until a value is stored.
// Values written into the store by other code are not seen while cached.
// Created on first use. Engine thread, except hasDeviceIdFromAnyThread().
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

class QuorvidFile {
public:
    static QuorvidFile* getInstance();
    static void resetForTest();

    // Generic access to the store (0, empty and false when absent).
    void setPlatformIntForKey(const std::string& key, int value);
    int getPlatformIntForKey(const std::string& key);
    int getPlatformIntForKey(const std::string& key, int defaultValue);
    void setPlatformStringForKey(const std::string& key, const std::string& value);
    std::string getPlatformStringForKey(const std::string& key);
    void setPlatformBoolForKey(const std::string& key, bool value);
    bool getPlatformBoolForKey(const std::string& key);

    // True for the whole first run after installation: the first call reads
    // "isNewUser_1" and marks it; later runs answer false.
    bool isFirstLaunchGame();
    // Runs when a run finds no first-run mark, just before the mark is stored:
    // what a first run is owed is recorded there. False (it could not be
    // recorded) leaves the mark unstored, so the next run is a first run again;
    // this run answers true all the same.
    void setBeforeFirstLaunchMark(std::function<bool()> record) {
        _beforeFirstLaunchMark = std::move(record);
    }

    int getFirstLaunchMin();
    void setFirstLaunchMin(int minute);
    void saveCurTimeToFirstLaunchMin();
    int getFirstLaunchSec();
    void setFirstLaunchSec(int second);
    void saveCurTimeToFirstLaunchSec();
    int getFirstVersionCode();
    void saveFirstVersionCode();

    int getLoginGameNum();
    void addLoginGameNum();
    int getGameTotalTimeSec();
    void addGameTotalTimeSec(int seconds);
    int getLevelTotalTimeSec();
    void addLevelTotalTimeSec(int seconds);
    int getCurLevel();
    void setCurLevel(int level);
    int getMaxLevel();
    // Stores only a level above the stored one.
    void setMaxLevel(int level);

    int getPlayNumForLevel(int level);
    void addPlayNumForLevel(int level);
    int getLevelFailNum(int level);
    void addLevelFailNum(int level);
    int getLevelQuitNum(int level);
    void addLevelQuitNum(int level);
    int getLevelAdClick(int level);
    void setLevelAdClick(int level, int count);
    int getLevelAdClickSend(int level);
    void setLevelAdClickSendFinished(int level);
    // True until setFirstLevelState was called for the same three numbers.
    bool getFirstLevelState(int levelType, int level, int eventType);
    void setFirstLevelState(int levelType, int level, int eventType);

    int gLSN();
    void aLSN();
    int gLFN();
    void aLFN();
    int gASSN();
    void aASSN();

    int getTotalAdShowNum();
    void addTotalAdShowNum();
    int getTotalInterstitialAdClickNum();
    void addTotalInterstitialAdClickNum();
    int getTotalInterstitialAdClickNum_admob();
    void addTotalInterstitialAdClickNum_admob();
    int getTotalInterstitialAdClickNum_facebook();
    void addTotalInterstitialAdClickNum_facebook();
    int getTotalInterstitialAdValidClickNum();
    void addTotalInterstitialAdValidClickNum();
    int getTotalInterstitialAdValidClickNum_admob();
    void addTotalInterstitialAdValidClickNum_admob();
    int getTotalInterstitialAdValidClickNum_facebook();
    void addTotalInterstitialAdValidClickNum_facebook();
    int getTotalBannerAdClickNum();
    void addTotalBannerAdClickNum();
    int getAdShowForDay(int day);
    void setAdShowForDay(int day, int count);
    int getLastSendAdShowDay();
    void setLastSendAdShowDay(int day);
    int getServerConfigAdVersion();
    void setServerConfigAdVersion(int version);

    // Sampling states: -1 not drawn, 0 no, 1 yes.
    int getLevelStatisticsUserState();
    void setLevelStatisticsUser(bool sampled);
    int getGTStatisticsUserState();
    void setGTStatisticsUser(bool sampled);
    int getGT2StatisticsUserState();
    void setGT2StatisticsUser(bool sampled);

    bool isDeviceInfoSendFinished_levelStatistics();
    void setDeviceInfoSendFinish_levelStatistics(bool finished);
    bool isDeviceInfoSendFinished();
    void setDeviceInfoSendFinish(bool finished);
    int getIs2DayLoginUser();
    void setIs2DayLoginUser(int value);
    int getPrivacyPromptState();
    void setPrivacyPromptState(int value);
    int getIsEUCountryState();
    void setIsEUCountryState(int value);

    // The server configuration stored for the app's current version code.
    std::string getServerConfig();
    void setServerConfig(const std::string& text);

    // House-ad package names and data, kept scrambled in the store.
    std::string getAdPackageSet();
    void setAdPackageSet(const std::string& json);
    void addAdPackage(const std::string& name);
    std::string getAdDataArrayString(const std::string& name);
    void setAdDataArrayString(const std::string& name, const std::string& text);

    std::string getDeviceId();
    void setDeviceId(const std::string& id);
    // Any thread (the Java side asks on its own): whether a device id is stored.
    static bool hasDeviceIdFromAnyThread();
    // 50 characters of [a-z0-9], made once per installation.
    std::string getRandomUUID();
    std::string getIpCountryCode();
    bool getAdVipUserSend();
    void setAdVipUserSend();
    bool isSendScreenRecordFinished(int level);
    void setSendScreenRecordFinished(int level);

    // The key of a first level event: the three numbers with "_" between them.
    static std::string firstLevelStateKey(int levelType, int level, int eventType);

private:
    int cachedInt(const char* key, int absent);
    void storeCachedInt(const char* key, int value);
    void addCachedInt(const char* key, int amount);

    std::map<std::string, int> _intCache;  // missing: not read yet
    int _firstLaunch = -1;
    std::function<bool()> _beforeFirstLaunchMark;
    bool _deviceInfoSendFinished = false;
    bool _adVipUserSend = false;
    std::string _randomUUID;
    std::string _deviceId;
    std::map<int, int> _playNum;
    static std::atomic<bool> s_hasDeviceId;
};
