#pragma once
// The prize wheel's state: the prize grade, the level at which the grade began,
// the weekend period's start, the failed-level and jackpot counters that weight
// the jackpot slot, and the draw of each spin's slot. The availability check
// keeps the wheel closed, so the weekend countdown is always 0; the console
// still opens the screen, which spins, draws and climbs the grades. Created on
// first use, never destroyed; each change is written through to the stored
// settings at once. Engine-thread only.
#include <cstdint>

#include "TimeModule.h"

class RouletteModule {
public:
    static RouletteModule* getInstance();
    static void resetForTest();

    static constexpr const char* kOpenTimeKey = "UserData_RouletteOpenTime";
    static constexpr const char* kGradeKey = "UserData_RouletteGrade";
    static constexpr const char* kOpenLevelKey = "UserData_RouletteOpenLevel";
    static constexpr const char* kFailedTimesKey = "UserData_Roulette_FailedTimes";
    static constexpr const char* kJackPotTimesKey = "UserData_Roulette_JackPotTimes";
    static constexpr int kSlots = 8;
    static constexpr int kMaxGrade = 4;
    // The failed counter is kept only from this last level on.
    static constexpr int kFailedCountFromLevel = 25;

    // Row 0: the item id of each slot; rows 1 to 4: each slot's quantity at
    // grades 1 to 4. Slot 0 is the jackpot slot.
    static const int PRIZE_LIST[5][8];

    // Reloads the open time, grade and open level; an unset open level becomes
    // the last level and is stored. Answers true.
    bool initVar();
    // Closed: false in every case.
    bool isOpen() const;
    int getGrade() const { return _grade; }
    // Levels needed for the grade (2, 4, 8, 15; another grade answers itself).
    int getGradeNum() const;
    // Levels passed since the grade began.
    int getNum();
    void getProgress(int& passed, int& needed);
    bool isFull();
    // The jackpot of the grade.
    int getGoldNum() const;
    // Next grade (4 stays 4); the grade begins at the last level.
    void upgrade();
    // Grade 1 from the last level.
    void reset();
    // Seconds left in the weekend period; 0 while the wheel is closed.
    int64_t getRemainingTime();

    int getFailedTimes() const;
    // Stored only from last level 25 on.
    void setFailedTimes(int times);
    int getJackpotTimes() const;
    void setJackpotTimes(int times);
    // Forces the slot of every draw; -1 clears.
    void setVipIndex(int slot) { _forcedSlot = slot; }
    int getVipIndex() const { return _forcedSlot; }
    // The jackpot weight as a fraction; -1 with a forced slot.
    float probabilityOfJackPot() const;
    // The eight slot weights of a draw (slot 0 first), summing to 100.
    void getWeights(float weights[kSlots]) const;
    // The slot of a spin; a jackpot counts itself and clears the failed counter.
    int getPropIndex();

    // The Monday 00:00 that follows the weekend in which a period opened at
    // openTime began.
    static int64_t periodEnd(int64_t openTime);
    // Seconds from date to the coming Monday 00:00.
    static int64_t secondsToMonday(const TimeModule::Date& date);

private:
    int _grade = 1;
    int _openLevel = -1;
    int _forcedSlot = -1;
    int64_t _openTime = -1;
};
