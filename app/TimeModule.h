#pragma once
// Server-corrected current time. Asks the makers' time service every 360
// seconds and within 3 seconds of a device-clock jump, keeps the highest server
// time ever received in "file_for_timemodule.dat", and between replies advances
// the last server time by the device clock (engine::Clock, which tests freeze
// and step). Driven by the scene manager's once-a-second tick. Created on first
// use, never destroyed; engine-thread only.
#include <cstdint>
#include <functional>
#include <string>

#include "ProtoCommon.pb.h"
#include "common/support/CustomEvents.h"

class TimeModule {
public:
    static TimeModule* getInstance();
    static void resetForTest();

    // A broken-down device-local time.
    struct Date {
        int32_t year = 0;   // full year
        int32_t month = 0;  // 1-12
        int32_t day = 0;    // 1-31
        int32_t hour = 0;   // 0-23
        int32_t minute = 0;
        int32_t second = 0;
        int32_t weekday = 0;  // 0 = Sunday
        int64_t offset = 0;   // from UTC in seconds, east positive
    };

    static constexpr const char* kSaveFileName = "file_for_timemodule.dat";
    static constexpr const char* kStatusChangedEvent = CustomEvents::kServerTimeStatusChanged;
    static constexpr const char* kRequestPath = "/remain/www/wwwroot/gateway.php?act=302&data=1&test=1";
    static constexpr float kRequestInterval = 360.f;
    static constexpr int64_t kClockJumpSeconds = 179;
    static constexpr float kRetryDelay = 5.f;
    static constexpr int kRetries = 3;
    // The largest reply body taken: the reply is one small document.
    static constexpr size_t kMaxReplyBytes = 16 * 1024;

    // The time service's host ("https://host", no path); a setting, like the
    // other gateway addresses.
    void setTimeServerHost(const std::string& host) { _host = host; }
    const std::string& getTimeServerHost() const { return _host; }

    // Once a second with the elapsed seconds.
    void timeTick(float dt);
    // Sends the time request; callback(server time) on a good reply; a failure
    // is retried 5 seconds later while tries is above 0.
    void getTimeFromServer(int tries, const std::function<void(int)>& callback);
    void onServerTime(int64_t serverTime);
    // Brings the next request within 3 seconds; invalidate also marks server
    // time not OK (and announces it).
    void requestServerTimeimmediately(bool invalidate);

    // Seconds since 1970; date filled when given.
    int64_t getServerTime(Date* date = nullptr) const;
    bool isServerTimeOK() const;
    // The device clock.
    static int64_t getLocalTime(Date* date = nullptr);
    static void getTimeDate(int64_t time, Date* date);
    // offset and isLocal do not change the result: always the device's local time.
    static void convert2date(int64_t time, int64_t offset, Date* date, bool isLocal);
    // Splits a duration; parts below 0 become 0.
    static void formatTime(int64_t seconds, int& hours, int& minutes, int& secs);
    // days is not clamped.
    static void formatTime(int64_t seconds, int& days, int& hours, int& minutes, int& secs);

    int64_t getGMTOffset() const { return _data.gmtoffset(); }
    void setDebugMode(bool on);
    bool isDebugMode() const { return _data.debugmode(); }
    void setServerTimeOffset(int64_t offset);
    int64_t getServerTimeOffset() const { return _data.servertimeoffset(); }
    void saveData();

    // Seconds until the next periodic request.
    float getCountdown() const { return _countdown; }

private:
    TimeModule();
    static void announce();

    std::string _host;
    float _countdown = 0.f;
    bool _serverTimeOK = false;
    int64_t _lastTickTime = 0;
    int64_t _baseServerTime = 0;
    int64_t _localReferenceTime = 0;
    ProtoCommon::TimeModuleData _data;
};
