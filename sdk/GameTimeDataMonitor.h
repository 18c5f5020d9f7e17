#pragma once
// Foreground seconds per day index (whole 24-hour periods since the first
// launch, from 0), counted by a repeating 5-second tick of the engine's
// scheduler and kept in the engine's stored settings, with the range and
// login-streak queries of the conversion events. A launch counts into its
// day's entry from 0 again. A device clock set back or ahead moves the counting
// day as a new day does: the seconds so far stay with the day they were counted
// on, the count starts again at 0, days jumped over get 0 entries, and no write
// leaves the list. Created and started on first use. Engine thread only.
#include <cstdint>
#include <string>

#include "Tool/RepeatingTick.h"
#include "json11/json11.h"

class GameTimeDataMonitor {
public:
    static constexpr float kTickSeconds = 5.f;

    static GameTimeDataMonitor* getInstance();
    static void resetForTest();
    ~GameTimeDataMonitor();

    // Writes the current day's seconds into the list and stores the list.
    void onApplicationPauseOrLeverStart();
    // Sets a day's entry to minutes x 60; a day outside the list is ignored.
    // Stored at the next write-through.
    void setOneDayPlayTimeSec(int day, int minutes);
    // -1 for a day outside the list.
    int getPlayTimeInDaySec(int day) const;
    // False for a day outside the list.
    bool isLoginDay(int day) const;
    int getLastLoginDay() const { return _lastLoginDay; }
    int getTodayIndex() const { return _todayIndex; }
    int getTodayPlaySec() const { return _todayPlaySec; }
    int getDayCount() const { return static_cast<int>(_dayPlaySecList.size()); }

    // Over the entries first..last inclusive: -1 when first is negative or
    // last is past the list, 0 when last < first.
    int loginDaysBetween(int first, int last) const;
    // The longest run of days played.
    int continuousLoginDayBetween(int first, int last) const;
    // The longest run of days with at least minutes played.
    int continuousLoginDayOverTimeBetween(int first, int last, int minutes) const;
    // The same walk, carrying a run of runBefore days into the range; the
    // answer grows by at most one per entry.
    int OldDataHandle5DayLoginOver30minNum(int first, int last, int minutes, int runBefore) const;

    // For the developer's tests.
    void testAddPlayTime(int seconds);
    void testAddLoginPlayTime(int days, int minutes);
    std::string testPrintToday() const;

    static constexpr const char* kListKey = "GameLoginAndPlayTimeVector";
    static constexpr const char* kTodayPlayTimeKey = "GameDataTimeMonitorTodayPlayTime";
    static constexpr const char* kLastLoginDayKey = "lastLoginDay";
    static constexpr const char* kTickKey = "GameDataTimeMonitor_ScheduleCountUserLoginAndPlayTime";

private:
    GameTimeDataMonitor() = default;
    void _init();
    void _readVector();
    void _checkVectorSize();
    void _checkNoSaveData();
    void _updateSystemDay();
    void _saveVector();
    void _scheduler();
    void _tick();
    static int currentDayIndex();
    bool inList(int day) const { return day >= 0 && day < getDayCount(); }
    // Zero entries until the list reaches the index.
    void padTo(int day);
    void setEntry(int day, int seconds);
    void setLastLoginDay(int day);
    // The counting day moves to day: the count so far stays with the old one.
    void moveToDay(int day);
    // -1 or 0 when the range is not walked, else 1.
    int rangeCheck(int first, int last) const;

    int32_t _lastLoginDay = 1;
    int32_t _todayIndex = -1;
    int32_t _todayPlaySec = 0;
    json11::Json::array _dayPlaySecList;
    RepeatingTick _ticker{kTickKey};
};
