#pragma once
// The usage-statistics client: counts uses, foreground time, level events, ad
// placements, gold coins, purchases, item changes and custom integers into the
// whole-life usage record and its day records, hands the record to the stored
// settings after every change (written out whole when the store is written or
// read, once for all the changes before) and sends the usage report, the item
// and purchase uploads and the network check to the statistics gateway.
// Created on first use; the SDK start calls setup() once, which reads the
// stored record. Before it, the operations count into a scratch record that is
// neither stored nor sent (setup lets it go). Engine thread only, network
// replies included.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "gtuser2/GTDataUser.h"
#include "gtuser2/GTUnsentRecords.h"

namespace gtuser2 {

enum LevelFinishState {
    LevelFinishState_Open = 0,
    LevelFinishState_Win,
    LevelFinishState_Fail,
    LevelFinishState_Replay,
    LevelFinishState_Quit
};

class GTUser {
public:
    static GTUser* getInstance();
    static void resetForTest();
    static void installAdReceivers();
    GTUser();
    ~GTUser();

    void setup(int group);
    void addStatisticsBlacklist(const std::string& deviceId);
    const std::vector<std::string>& getStatisticsBlacklist() const { return _statisticsBlacklist; }
    bool isInStatisticsBlacklist() const { return _inStatisticsBlacklist; }
    int getUserGroup();
    // The record's group, for callers that run without the SDK start.
    void setUserGroup(int group);

    void onPause();
    void onResume();

    void addStartLevel(int level);
    void addWinLevel(int level, int shots);
    void addFailLevel(int level);
    void addReplayLevel(int level);
    void addQuitLevel(int level);
    void setMaxLv(int level);

    // Gold coins won (positive) or spent (negative).
    void userAlterGem(int change);
    void userGotGem(int amount);
    void userCostGem(int amount);

    // Type 1 to 5 sets customInt1 to customInt5.
    void customInt(int type, int value);
    void setCustomInt3(int value);
    void setCustomInt4(int value);
    // Custom integer 5 (the parallel test group).
    void setCustomInt5(int value);
    void customInt3add(int amount);
    void customInt4add(int amount);
    void customInt5add(int amount);
    // Logged (the runner's --verbose shows each level's pushes).
    void updateCustomIntDic(int key, int value);
    // Entries of value 0 are dropped.
    void updateCustomIntDic(const std::map<int, int>& entries);
    int getCustomInt(int key);
    bool hasCustomInt(int key);
    int getCustomInt5() { return _record()->customInt5; }

    // Apostrophes are removed.
    void dbgInfo(const std::string& text);
    void appendDbgInfo(const std::string& text);
    const std::string& getDbgInfo() { return _record()->dbg; }

    void shouldDisplayPlacement(const std::string& placement);
    void cancelDisplayPlacement(const std::string& placement);
    // The ad key is not used.
    void hasDisplayPlacement(const std::string& placement, bool houseAd, const std::string& adKey);
    void clickPlacement(const std::string& placement);
    void quorvidDisplayPlacement(const std::string& placement);

    // Price in US dollars; items is the map of item id to count granted.
    void purchase(int placement, int shopItemId, float price, int level, const std::map<int, int>& items,
                  int extra1, int extra2);
    void updatePropNum(int placement, int itemId, int change, int level, const std::map<int, int>& gets,
                       int extra1, int extra2);

    int getUserTotalUseCount();
    int getUserTotalUseDays();
    float getUserTotalPaySum();
    int getUserTotalPayCount();
    int getUserTotalCostGems();
    int getUserTotalGotGems();
    bool isOneDayUserLoginAndPlay(int dayIndex);
    int getTodayGameTime();
    int getTotalGameTime();

    // The reply text, or "NETWORK_FAIL" once every try failed; answered once.
    void neworkIsOk(const std::function<void(const std::string&)>& callback);

    // The usage report of now as it would be sent (its days and keys).
    std::string buildReport();
    GTDataUser* getUserData() { return _record(); }
    int getCurrentDayIndex() const { return _currentDayIndex; }
    const std::string& getSendingData() const { return _sendingData; }
    const std::string& getLastSentData() const { return _lastSentData; }
    int getLastStartLevel() const { return _lastStartLevel; }
    int getLastStartLevelFinishState() const { return _lastStartLevelFinishState; }
    json11::Json::array _getUnsendProps() const { return _unsentProps.stored(); }
    json11::Json::array _getUnsendPurchases() const { return _unsentPurchases.stored(); }

    static constexpr int kReportVersion = 203;
    static constexpr int kNewUseAfterSec = 120;
    static constexpr int kThrottleSec = 120;
    static constexpr const char* kLastStartLevelKey = "user_data_gt_last_startLevel_201";
    static constexpr const char* kLastStartLevelStateKey = "user_data_gt_last_startLevel_finishState_201";
    static constexpr const char* kUnsentPropsKey = "user_data_gt_unsendList_prop_202";
    static constexpr const char* kUnsentPurchasesKey = "user_data_gt_unsendList_purchase_203";

private:
    GTDataUser* _record();
    // Resolves today's slot; false when the day is outside 0-729.
    bool _loadCurrentDayIndex();
    // The current day when valid, marked used; else none.
    GTDataDay* _countingDay();
    void _checkOnResumeTimeCount();
    void _addGameCount();
    void _checkUserTimeAndCount();
    void _addGameTime(int seconds);
    int _getLevelSeconds();
    void _saveLastLevelInfo();
    void _endLevel(int level, int type, int shots, LevelFinishState state, int GTDataDay::*counter,
                   const char* logText);
    void _saveToFile();
    void _sendDataToServer();
    void _onReportReply(const std::string& reply, const std::string& sent, const std::vector<int>& days,
                        int sentDayIndex);
    bool _isGTStatisticsUser() const;
    // Item records of the granted items (ascending id) stored for upload; their numbers.
    std::vector<int> _addItemRecords(int placement, const std::map<int, int>& items, int extra1, int extra2,
                                     int level);
    void _addRecord(GTUnsentRecords& list, const json11::Json& record);
    void _sendProps();
    void _sendPurchases();
    void _upload(GTUnsentRecords& list, int act, const char* logText, const char* replyLogText);
    void _countChange(int& field, int64_t change);

    GTDataUser* _userData = nullptr;   // retained
    GTDataDay* _currentDay = nullptr;  // held by the record's slot
    int _currentDayIndex = 0;
    int _lastStartLevel = -1;
    int _lastStartLevelFinishState = 0;
    std::string _sendingData;
    std::string _lastSentData;
    int _lastSendTime = 0;
    std::vector<std::string> _statisticsBlacklist;
    bool _inStatisticsBlacklist = false;
    bool _setUp = false;
    int _pauseTime = 0;
    int _lastTimeCheck = 0;
    int64_t _levelStartMs = -1;
    int64_t _pauseStartMs = -1;
    int64_t _pausedMs = 0;
    GTUnsentRecords _unsentProps{kUnsentPropsKey};
    GTUnsentRecords _unsentPurchases{kUnsentPurchasesKey};
    // Replies still on their way after the client went find nobody.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace gtuser2
