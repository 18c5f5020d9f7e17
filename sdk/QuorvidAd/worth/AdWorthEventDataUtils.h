#pragma once
// The counters the conversion events test: play seconds, hours since the
// first launch, ad show counts, three ad-show level flags, the first day's
// play-time flag, purchases not yet reported, the time of the last level
// ended, one play-second stamp per time key, one unsent ad worth per worth
// key and the worth threshold of each country; plus the counters an older
// event system left, carried over once. Kept in the engine's stored settings
// under the keys below. The worth totals feed it the worth of every ad shown
// (through their listeners, set when this is made), the usage statistics each
// purchase, the level statistics each level's end. Created on first use,
// initialised by the SDK's start, kept to the end of the process; engine
// thread only. The server-to-server token is a secret and never logged.
#include <map>
#include <string>

#include "engine/base/Ref.h"

namespace ad {

class AdWorthEventDataUtils : public engine::Ref {
public:
    static constexpr const char* kFirstDay20MinsKey = "isHaveEventRecordForFirstDay20Mins";
    static constexpr const char* kAdShowLevel1Key = "ud_key_adShowInter_total5";
    // The last character of the next two keys is U+201D, part of the key.
    static constexpr const char* kAdShowLevel2Key = "ud_key_adShowInter_totalx3\u201d";
    static constexpr const char* kAdShowLevel3Key = "ud_key_adShowInter_totalx8\u201d";
    static constexpr const char* kPurchaseIncreaseKey = "AdWorthEventDataUtils_Purchase_increase_value";
    static constexpr const char* kTimeStampBase = "oldInGameTotalTimeName";
    static constexpr const char* kUnsendWorthBase = "adwdu_213_oldTotal";
    static constexpr const char* kLogin5DaysNumKey = "login5DaysDaysNumSaveKeyFor5Days";
    static constexpr const char* kOldDaysInGame30minsLastTimeKey =
        "oldDaysInGame30minslasttimeSaveKeyFor5Days";
    static constexpr const char* kLogin5DaysInGameTimeKey = "login5DaysingametimeSaveKeyFor5Days";
    static constexpr const char* kLogin5DaysTodayIsOverKey = "login5DaysTodayisoverSaveKeyFor5Days";
    static constexpr const char* kOldDaysIndex7DaysKey = "oldDaysIndexSaveKeyInGameFor7Days";
    static constexpr const char* kLoginDaysNum7DaysKey = "loginDaysNumSaveKeyFor7Days";
    static constexpr const char* kOldDaysStartTime7DaysKey = "oldDaysStartTimeInGameSaveKeyFor7Days";
    static constexpr const char* kOldSystemToNewSystemOverDayKey = "oldEventSystemToNewSystemOverDay";
    static constexpr const char* kCheckCompleteForFirstRunKey = "isCheckCompletForFirstRun";
    static constexpr const char* kHasMinusLoginDayForFirstRunKey = "isHasMinusLoginDayForFirstRun";
    static constexpr const char* kCopyFlagBase = "isHaveCopyWorthKey";
    // A set level flag.
    static constexpr int kFlagSet = 2;
    // The interstitial count (house ads left out) at which the level flags are decided.
    static constexpr int kLevelFlagShowCount = 19;
    static constexpr int kFirstDayTimeLimitSec = 1200;
    // Worth keys above this are not kept: the walk over the keys of every ad
    // shown stays bounded whatever key an event document names.
    static constexpr int kMaxWorthKey = 9999;

    static AdWorthEventDataUtils* getInstance();
    static void resetForTest();
    ~AdWorthEventDataUtils() override = default;

    // Computes and loads the counters; run once by the SDK's start.
    void init();

    // Play seconds, hours since the first launch, interstitials (house ads
    // left out) and videos shown, computed afresh.
    void updateCommonValue();
    // Sets the first-day flag once 1200 play seconds came within the first 24 hours.
    void checkUserFirstLoginDayPlayTime();
    // Decides the three level flags at the 19th interstitial shown (house ads left out).
    void countAdshowNumForEvent();
    // Level 0 is always reached; levels 1 to 3 when their flag is set.
    bool isUserWorthEqualTo(int level) const;

    // The worth of one ad shown, added to every unsent worth key from 0 up to
    // the largest one in use (none while none is).
    void addUserOldTotalAdWorthNum(float worth);
    float unsendWorth(int key);
    bool isIntervalWorthSendable(int key, float worth);
    void updataUnsendWorth(int key);
    void updataUnsendWorth(int key, float worth);
    void updateIntervalWorthSendable(int key, float worth);
    int getLastTimeStamp(int key);
    void updateTimeStamp(int key, int seconds);

    // 0 for a code not in the table.
    float getCountryWorth(const std::string& code) const;

    // A purchase amount not yet reported (negative amounts are ignored).
    void updatePurchaseIncreaseValue(float amount);
    void clearPurchaseIncreaseAfterEventSend();
    float getPurchaseIncreaseValue() const { return _purchaseIncreaseValue; }

    // A level ended (won, failed, quit or replayed): its time since the first launch.
    void updatetLastStartLevelTimeStampSeconds();
    bool checkUserRetuenAfterHours(int hours) const;

    bool isSendFirebaseCommonEvents() const;
    bool isSend48H5DaysLoginEvents() const;

    // The older event system's counters, for its events.
    void setOldSystemStateData();
    int getOldDataHandle5DayLoginOver30minNum();
    int getOldData7DayLoginNum();
    void setOldData7DayPlayTimeOver50min();

    // Diagnostics.
    std::string testPrintUserWorth() const;
    void testPrintTimeVector() const;
    void testPrintWorthVector() const;
    void testPrintLog() const {}
    void testResetData();

    int getGameTotalTimeSec() const { return _gameTotalTimeSec; }
    int getHoursFromFirstLaunch() const { return _hoursFromFirstLaunch; }
    int getInterstitialShowNum() const { return _interstitialShowNum; }
    int getVideoShowNum() const { return _videoShowNum; }
    int getFirstDay20MinsRecorded() const { return _firstDay20MinsRecorded; }
    int getDefaultIntervalMins() const { return _defaultIntervalMins; }
    int getLastLevelTimeStampSec() const { return _lastLevelTimeStampSec; }
    int getOldSystemToNewSystemOverDay() const { return _oldSystemToNewSystemOverDay; }
    // The server-to-server conversion settings of the app file; the token is a secret.
    const std::string& getGoogleS2SDeviceToken() const { return _googleS2SDeviceToken; }
    const std::string& getGoogleS2SLinkId() const { return _googleS2SLinkId; }

    // The storage name of key k under base: the base for 0, else base and k + 1.
    static std::string _getUserDefaultKeyByIntKey(const std::string& base, int key);
    static int _getUserDefaultIntValue(const std::string& key, int defaultValue = 0);
    // Stores and flushes.
    static void _setUserDefaultIntValue(const std::string& key, int value);

private:
    AdWorthEventDataUtils() = default;
    void installListeners();
    void _copyWorthKeyToNewKeyWorkOnlyOnce(int from, int to);
    float& heldWorth(int key);
    int dayFromFirstLaunch() const { return _hoursFromFirstLaunch / 24; }

    int _gameTotalTimeSec = 0;
    int _hoursFromFirstLaunch = 0;
    int _interstitialShowNum = 0;
    int _videoShowNum = 0;
    std::string _googleS2SDeviceToken;
    std::string _googleS2SLinkId;
    int _firstDay20MinsRecorded = 0;
    int _firstDayTimeLimitSec = kFirstDayTimeLimitSec;
    int _defaultIntervalMins = 20;
    int _adShowLevel1 = 0;
    int _adShowLevel2 = 0;
    int _adShowLevel3 = 0;
    int _login5DaysNum = 0;
    int _oldDaysInGame30minsLastTime = -1;
    int _login5DaysInGameTime = 0;
    int _login5DaysTodayIsOver = 0;
    int _oldDaysIndex7Days = -1;
    int _loginDaysNum7Days = 0;
    int _oldDaysStartTime7Days = 0;
    int _oldSystemToNewSystemOverDay = -1;
    int _lastLevelTimeStampSec = 0;
    float _purchaseIncreaseValue = 0.f;
    std::map<int, int> _timeStamps;
    std::map<int, float> _unsendWorths;
};

}  // namespace ad
