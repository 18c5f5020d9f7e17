#pragma once
// The retention tracker: on which days after the first launch the player came
// back (the return bits), uses and use seconds per UTC day, and a few install
// facts (first version, level type, spare values), all kept in the Java side's
// key-value store across launches. Days are UTC day numbers (seconds / 86400).
// Created on first use; init() once from the SDK start. Engine thread only.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/WeakRef.h"
#include "engine/events/EventDispatcher.h"
#include "json11/json11.h"

namespace engine {
class EventDispatcher;
class EventListenerCustom;
}  // namespace engine

class QuorvidRetained {
public:
    static constexpr int kReturnWords = 10;
    static constexpr int kLastReturnDay = kReturnWords * 32;
    static constexpr int kIntSpares = 5;
    static constexpr int kStringSpares = 4;
    // A return after a longer absence counts as a new use.
    static constexpr int64_t kNewUseAfterSec = 120;

    static QuorvidRetained* getInstance();
    static void resetForTest();
    ~QuorvidRetained();

    void init();
    void applicationOnResume();
    void applicationOnPause();
    void enterGame();
    void exitGame();
    // Sends the retention report when the send day is over.
    void handSendRequest();

    // The retention report (a POST of its JSON, percent-encoded): marks today's
    // return bit (markToday) or reloads the stored bits first; an accepted
    // reply sets the send day (markToday) and the once-only delivery flags.
    // Without a server date it asks for one, whose reply sends the report.
    void sendRequest(bool markToday);
    // The daily report of the last day of play (a GET, its JSON
    // percent-encoded in the query); an accepted reply makes today the last
    // login day. Nothing before the server date is known.
    void sendEverydayRequest();
    // The server date request, once at a time; its reply stores the date (0
    // when it does not read) and sends the retention report.
    void saveTimeForServer();
    // The reports' JSON texts as they are built now.
    std::string retentionReportJson();
    std::string dailyReportJson(int today);

    int getClientLoginDay() const { return static_cast<int>(_clientLoginDay); }
    int getFirstVersionCode() const { return _firstVersionCode; }
    // Today's UTC day minus the first launch's; 0 when not positive or unknown.
    int getCurIntervalLoginDay() const;
    int getIntervalLoginDayForDay(int day) const { return day - static_cast<int>(_clientLoginDay); }
    int getLoginNumForDay(int day) const;
    int getUseSecForDay(int day) const;
    void addLoginNumForDay(int day);
    void addUseSecForDay(int day, int seconds);
    int getLastLoginDay() const { return _lastLoginDay; }
    void setLastLoginDay(int day);
    int getLastIntervalLoginDay() const { return _lastIntervalLoginDay; }
    int64_t getServerLoginDate();
    void putServerLoginDate(int64_t date);
    int getSendDay();
    void setSendDay();
    void resetSendDay();
    bool isIntervalSendDayFinished();
    bool isSendDeviceInfoFinished();
    bool isSendGoogleIdFinished();
    void setSendDeviceInfoFinished();
    void setSendGoogleIdFinished();
    std::string getRandomUUID() const;
    int getTotalMemory() const { return _totalMemory; }
    int getSendRetryCount() const { return _sendRetryCount; }
    bool isTimeRequestInFlight() const { return _timeRequestInFlight; }

    // Return bit n-1 stands for interval login day n (1 to 320; later days set the last).
    void initReturnArray();
    void saveReturnArray();
    void freshReturnArray(int intervalDay);
    void createReturnArray();
    const std::array<uint32_t, kReturnWords>& getReturnArray() const { return _returnArray; }

    void setGroup1_10(int group) { _group1_10 = group; }
    int getGroup1_10() const { return _group1_10; }
    int getLevelType();
    // A changed type is stored and makes the next trigger send the report again.
    void setLevelType(int type);
    // Indexes 0-4; others are ignored (get answers -1). A changed value is
    // stored and resets the send day.
    void setIntSpare(int index, int value);
    int getIntSpare(int index) const;
    // Indexes 0-3, as the int spares.
    void setStringSpare(int index, const std::string& text);
    std::string getStringSpare(int index) const;
    void initIntSpareList();
    void saveIntSpareList();
    void initStringSpareList();
    void saveStringSpareList();

    // The Java side's store.
    static int getIntForKey(const std::string& key, int defaultValue);
    static void setIntForKey(const std::string& key, int value);
    static int getLongForKey(const std::string& key, int defaultValue);
    static void setLongForKey(const std::string& key, int value);
    static std::string getStringForKey(const std::string& key);
    static void setStringForKey(const std::string& key, const std::string& text);
    static bool getBoolForKey(const std::string& key);
    static void setBoolForKey(const std::string& key, bool value);

    // value x 1000, truncated toward zero (clamped to the int range).
    static int _f2i_1000(float value);

    static constexpr const char* kIntervalLoginDayKey = "ReturnIntervalLoginDay2";
    static constexpr const char* kLastLoginDayKey = "ReturnLastLoginDay";
    static constexpr const char* kExitGameSecKey = "ReturnExitGameSec";
    static constexpr const char* kServerLoginDateKey = "ReturnServerLoginDate2";
    static constexpr const char* kSendDayKey = "ReturnIntervalSendDay2";
    static constexpr const char* kLevelTypeKey = "return_levelType";
    static constexpr const char* kDeviceInfoSentKey = "c01_sdi";
    static constexpr const char* kDeviceIdSentKey = "c0_isgif";
    static constexpr const char* kLoginNumForDayKey = "c1_nfd";
    static constexpr const char* kUseSecForDayKey = "c2_sfd";
    static constexpr const char* kReturnArrayKey = "ZUVReturnArray";
    static constexpr const char* kIntSpareKey = "ZUVIntSpare";
    static constexpr const char* kStringSpareKey = "ZUVStringSpare";
    static constexpr const char* kMigrationDecidedKey = "c999_ifod";

private:
    QuorvidRetained() = default;
    // The older version's keys, read once.
    void initRetainedFromPlatformDataAndroid();
    void initNumForDay();
    void initSecondsForDay();
    void registerListeners();
    static int64_t now();
    static int64_t today() { return now() / 86400; }
    static int readDay(const json11::Json::object& map, int day);
    static void loadDayMap(const char* key, json11::Json::object& map);

    int32_t _firstVersionCode = 0;
    int64_t _serverLoginDate = 0;
    int32_t _sendDeviceInfoFinished = -1;
    int32_t _sendRetryCount = 3;
    int64_t _clientLoginDay = 0;
    int64_t _enterGameSec = 0;
    int64_t _exitGameSec = 0;
    int32_t _lastLoginDay = 0;
    int32_t _lastIntervalLoginDay = 0;
    int32_t _sendDay = -1;
    int32_t _levelType = -1;
    std::array<std::string, kStringSpares> _stringSpareList;
    std::array<int32_t, kIntSpares> _intSpareList{};
    std::array<uint32_t, kReturnWords> _returnArray{};
    json11::Json::object _loginNumForDay;
    json11::Json::object _useSecForDay;
    int32_t _group1_10 = 1;
    int32_t _sendGoogleIdFinished = -1;
    int32_t _totalMemory = -1;
    bool _timeRequestInFlight = false;

    // Replies still on their way after the tracker went find nobody.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    // Weak: a dispatcher kept past its director would hold listeners of nodes gone since.
    engine::WeakRef<engine::EventDispatcher> _events;
    std::array<engine::EventListenerCustom*, 4> _listeners{};
};
